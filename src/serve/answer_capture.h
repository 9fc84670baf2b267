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

// Runs write with the write end of a pipe and keeps what it writes, held
// in the budget. A first pass gives the run a pipe of 1 MB that no one reads
// meanwhile (the thread's own, kept from one answer to the next); a run that fills it is run again with a reader that takes its
// output as it comes, up to one answer's bound. Past the bound (413) or the
// budget's room (503) the pipe is closed, so the run's next write fails
// with EPIPE and it ends early. What the capture held is given back when
// the output is handed over; the server then holds that in the budget as it
// sends it. SIGPIPE must be ignored, as the program has it from its start.
CapturedOutput captureOutput(AnswerBudget& budget, const std::function<void(int fd)>& write);

}  // namespace zorcast
