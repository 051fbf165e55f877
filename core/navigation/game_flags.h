#pragma once
// Range-checked reads of the event flags and item states: a number outside the tables
// (a content error) reads as "not set" / "not selected" and is logged.
namespace kissa {

bool IsEventSet(int eventNo);
bool IsItemSelected(int itemNo);
int ItemState(int itemNo);

}  // namespace kissa
