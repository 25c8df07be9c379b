#pragma once

#include <exception>
#include <string>

namespace volleyn {

/// The message of the exception that the call throws; empty when it throws none.
template <class Call>
std::string ErrorOf(Call&& call) {
    try {
        call();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace volleyn
