#include "serve/answer_budget.h"

#include <algorithm>
#include <unistd.h>

namespace zorcast {

AnswerBudget::AnswerBudget(std::size_t totalBytes, std::size_t largestAnswerBytes)
    : totalBytes_(totalBytes), largestAnswerBytes_(largestAnswerBytes) {}

bool AnswerBudget::take(std::size_t bytes) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (bytes > totalBytes_ - std::min(held_, totalBytes_)) return false;
    held_ += bytes;
    return true;
}

void AnswerBudget::hold(std::size_t bytes) {
    const std::lock_guard<std::mutex> lock(mutex_);
    held_ += bytes;
}

void AnswerBudget::give(std::size_t bytes) {
    const std::lock_guard<std::mutex> lock(mutex_);
    held_ -= std::min(held_, bytes);
}

AnswerBudget& heldAnswers() {
    static AnswerBudget budget = [] {
        constexpr std::size_t most = std::size_t{256} << 20;
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageBytes = ::sysconf(_SC_PAGE_SIZE);
        const std::size_t memory = pages > 0 && pageBytes > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageBytes) : most * 4;
        const std::size_t total = std::min(most, memory / 4);
        return AnswerBudget(total, total / 4);
    }();
    return budget;
}

}  // namespace zorcast
