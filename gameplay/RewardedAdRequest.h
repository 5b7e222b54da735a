#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace orchard {

/// One caller's rewarded ad. The ad manager reports every rewarded ad through the same two events,
/// closed and failed, each with the id of the request it concerns; a caller acts only on its own.
/// An ad that cannot be shown may fail before the request has handed its id back, so the answers
/// that arrive while the request is being made are held and handed back once the id is known.
class RewardedAdRequest {
public:
    enum class Answer { Closed, Failed };
    struct HeldAnswer {
        Answer answer = Answer::Closed;
        int id = 0;
    };

    /// Makes the request through `show`, which returns its id. Returns every answer the ad manager
    /// gave meanwhile, whoever's it was, to be heard again now that the id is known.
    std::vector<HeldAnswer> Ask(const std::function<int()>& show);
    /// Whether an answer with `id` concerns this request. While it is being made, the answer is
    /// held for `Ask` to hand back instead.
    [[nodiscard]] bool IsOwn(Answer answer, int id);
    /// The ad is over or no longer wanted: later answers about it are nobody's.
    void Forget() { id_.reset(); }
    /// Whether a request was made and neither answered nor forgotten since.
    [[nodiscard]] bool IsPending() const { return id_.has_value(); }

private:
    std::optional<int> id_;
    bool asking_ = false;
    std::vector<HeldAnswer> held_;
};

}  // namespace orchard
