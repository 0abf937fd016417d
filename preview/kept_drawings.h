#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>

namespace zorvik::preview {

// What has been drawn once, kept by what it was drawn from and shared by every thread: letters
// and curved shapes come back on label after label. Past `most` entries it starts again, so that
// a job of many sizes cannot make it grow without end.
template <typename Key, typename Drawing>
class KeptDrawings {
  public:
    explicit KeptDrawings(std::size_t most) : most_(most) {}

    // The drawing kept for `key`, or the one that `draw()` makes, kept from now on.
    template <typename Draw>
    std::shared_ptr<const Drawing> get(const Key& key, Draw draw) {
        std::lock_guard lock(mutex_);
        auto found = drawings_.find(key);
        if (found != drawings_.end())
            return found->second;
        if (drawings_.size() >= most_)
            drawings_.clear();
        return drawings_[key] = std::make_shared<const Drawing>(draw());
    }

  private:
    std::size_t most_;
    std::mutex mutex_;
    std::map<Key, std::shared_ptr<const Drawing>> drawings_;
};

}  // namespace zorvik::preview
