// kissa-validate DIR | --components: the content validator (see engine/resources/validator.h).
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/resources/validator.h"

int main(int argc, char** argv) {
    engine::Log::setEcho(false);  // the report itself says what is wrong
    std::vector<std::string> args(argv + 1, argv + argc);
    return engine::validatorMain(args, std::cout, std::cerr);
}
