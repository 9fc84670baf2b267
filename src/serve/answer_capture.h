#pragma once

#include "serve/answer_budget.h"
#include "serve/web_request.h"

#include <functional>
#include <optional>
#include <string>

namespace zorcast {

// What a run wrote for an answer, or why it was cut short.
struct CapturedOutput {
    std::string text;
    // Set when the output outgrew one answer's bound (413) or the room left
    // in the budget (503); the text is then empty.
    int refusedStatus = 0;
    std::optional<WebProblem> refusal;
};

// Runs write with the write end of a pipe and keeps what it writes, held in
// the budget as it comes. Past one answer's bound or the budget's room the
// pipe is closed, so the run's next write fails (EPIPE) and it ends early;
// the budget is given back when the output is handed over. SIGPIPE must be
// ignored, as the program has it from its start.
CapturedOutput captureOutput(AnswerBudget& budget, const std::function<void(int fd)>& write);

}  // namespace zorcast
