#pragma once

#include "app/batch_output.h"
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

// Runs write with a sink and keeps what it writes, held in the budget as it
// comes. A run starts only with a first room of 1 MB in the budget (else
// 503 at once); past one answer's bound (413) or the budget's room (503) the
// sink takes no more, so the run ends early at its next write. What the capture
// held is given back when the output is handed over; the server then holds
// that in the budget as it sends it.
CapturedOutput captureOutput(AnswerBudget& budget, const std::function<void(const TextSink& sink)>& write);

}  // namespace zorcast
