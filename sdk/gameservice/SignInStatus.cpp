/*
 * Maps each sign-in status to a string literal, which callers may keep and must not free.
 */
#include "sdk/gameservice/SignInStatus.h"

namespace sdk {

const char* NameOf(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::UiSignInRequired: return "UiSignInRequired";
        case SignInStatus::DeveloperError: return "DeveloperError";
        case SignInStatus::NetworkError: return "NetworkError";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
        case SignInStatus::AlreadyInProgress: return "AlreadyInProgress";
        case SignInStatus::Failed: return "Failed";
        case SignInStatus::NotAuthenticated: return "NotAuthenticated";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number; without it
    // the function would end with no result.
    return "Failed";
}

}  // namespace sdk
