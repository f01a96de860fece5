/*
 * Passes notices to the attached presenter, or queues them in order until there is one.
 */
#include "platform/presenter.h"

#include <utility>

namespace qv {

void PresenterSlot::Attach(Presenter* presenter) {
    _presenter = presenter;
    // Emptying the list first lets Notify queue afresh when null is attached, without changing the
    // list being walked.
    for (const Notice notice : std::exchange(_waiting, {})) Notify(notice);
}

void PresenterSlot::Notify(Notice notice) {
    if (_presenter) return _presenter->ShowNotice(notice);
    _waiting.push_back(notice);
}

}  // namespace qv
