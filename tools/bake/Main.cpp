/*
 * Bakes one folder into another with all bakers, prints a line for each bad source, and reports
 * failure if there was one or anything threw.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "bake/Baker.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("Usage: quillmere-bake SOURCE_FOLDER OUTPUT_FOLDER");
    const auto errors = Bake::BakeAll(argv[1], argv[2], Bake::AllBakers());
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
