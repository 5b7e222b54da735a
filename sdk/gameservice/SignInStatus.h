#pragma once

namespace sdk {

/// How a sign-in ended, as the Android-style client reports it.
enum class SignInStatus {
    Success,
    /// The install has no player yet and the sign-in was not allowed to show its prompt.
    UiSignInRequired,
    /// The client was not configured before signing in.
    DeveloperError,
    NetworkError,
    /// The service's own store could not be used.
    InternalError,
    Canceled,
    /// A sign-in is already under way.
    AlreadyInProgress,
    Failed,
    NotAuthenticated,
};

/// The status's name as the SDK spells it ("Success", "NetworkError", ...).
[[nodiscard]] const char* NameOf(SignInStatus status);

}  // namespace sdk
