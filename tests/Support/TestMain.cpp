#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Error.h"
#include "Platform/Rx/Observer.h"

// Every test executable starts here: an error that reaches a subscriber without an error handler fails
// the running test instead of being printed and forgotten.
int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    Korvane::Rx::SetUnhandledErrorHandler([](const std::exception_ptr& error) {
        ADD_FAILURE() << "unhandled stream error " << Korvane::ErrorTypeName(error) << ": "
                      << Korvane::ErrorMessage(error);
    });
    return RUN_ALL_TESTS();
}
