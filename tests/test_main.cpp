/*
 * Runs the GoogleTest cases with the engine log's echo off.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::setEcho(false);
    return RUN_ALL_TESTS();
}
