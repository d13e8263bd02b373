#pragma once

#include <log4cxx/logger.h>

class QObject;
class QWidget;

namespace tovren::Quorvel::calibration {

// The send of a settings page's record tree as the operator's access level stands when the record
// goes out, not as it stood when the values were edited: a level can drop between the edit and the
// send (a timed commit, a posted event). Edits the level no longer grants stay out of the record and
// keep their marks; a record without edits is not sent at all, nor one whose last send the device
// has yet to confirm. Both settings views send through it.
class CalibrationGrantedSend
{
public:
    enum Result {
        SENT,
        // No row of the tree differs from what the device reported.
        UNCHANGED,
        // The tree's last send still waits for the device's confirmation: nothing sent again.
        WAITING,
        // Every edit needs a level the operator no longer holds: nothing sent, each one warned of.
        NOT_GRANTED,
        // The tree did not send: none found, or refused.
        FAILED
    };

    // deviceRecord is the record as the device last reported it, of the class the page's tree shows;
    // its values go out in place of the edits not granted (null: a record holding such edits is not
    // sent). Edits left out are warned of on the logger.
    static Result send(QWidget* page, const QObject* deviceRecord, const log4cxx::LoggerPtr& logger);
};

} // namespace tovren::Quorvel::calibration
