/*
 * Gets one picture of the screen by an asynchronous D-Bus call made to look synchronous.
 * TakePortalScreenshot subscribes to the request's Response signal, sends the call and runs a
 * local event loop. The call's reply only names the request object; the picture's file address
 * comes later with the signal. Signal, error reply and timer all end in the one PortalAnswer,
 * where the first outcome is kept, stops the loop and decides what the caller gets.
 */
#include "ScreenshotPortal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageReader>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <atomic>

namespace {

const char* const PortalService = "org.freedesktop.portal.Desktop";
const char* const PortalPath = "/org/freedesktop/portal/desktop";
const char* const ScreenshotInterface = "org.freedesktop.portal.Screenshot";
const char* const RequestInterface = "org.freedesktop.portal.Request";

// The request object the portal will answer on, known before the call so that the answer cannot
// come before the program listens: .../request/SENDER/TOKEN, SENDER being the program's unique bus
// name without its colon and with its dots as underscores.
QString RequestPath(const QDBusConnection& bus, const QString& token)
{
    // A bus name of ":1.42" becomes "1_42", so with the token "jigsaw1" the path ends in
    // "/request/1_42/jigsaw1".
    QString sender = bus.baseService().mid(1);
    sender.replace('.', '_');
    return QString(PortalPath) + "/request/" + sender + "/" + token;
}

// Waits for one answer of the portal: the reply to the call and then the request's Response signal.
class PortalAnswer : public QObject {
    Q_OBJECT
public:
    PortalAnswer(QDBusConnection bus, QEventLoop& loop) : bus_(std::move(bus)), loop_(loop) {}
    ~PortalAnswer() override { Listen({}); }

    // Follows one path at a time: a new path replaces the old subscription, the same path leaves
    // it untouched, and an empty one only unsubscribes, as the destructor does.
    void Listen(const QString& path)
    {
        if (path == path_)
            return;
        if (!path_.isEmpty())
            bus_.disconnect({}, path_, RequestInterface, "Response", this, SLOT(Response(uint, QVariantMap)));
        path_ = path;
        if (!path_.isEmpty())
            bus_.connect({}, path_, RequestInterface, "Response", this, SLOT(Response(uint, QVariantMap)));
    }

    // Only the first outcome counts. The timer may still fire after a picture has come, and must
    // not add a failure to it.
    void Fail(const QString& failure)
    {
        if (!done_) {
            done_ = true;
            capture.failure = failure;
            loop_.quit();
        }
    }

    bool Done() const { return done_; }

    ScreenCapture capture;

public slots:
    // The portal answers 0 for success, 1 for a cancel by the user and other numbers when the
    // request ended in another way. The parameter types must match the SLOT text in Listen, which
    // is compared only at run time.
    void Response(uint response, const QVariantMap& results)
    {
        if (done_)
            return;
        if (response == 1)
            return Fail(ScreenNotCaptured(QCoreApplication::translate("ScreenshotPortal", "the capture was cancelled")));
        if (response != 0)
            return Fail(ScreenNotCaptured(QCoreApplication::translate("ScreenshotPortal", "the desktop's screenshot service ended it without a picture")));
        // A missing "uri" gives an empty address, which is not a local file and so ends as a
        // failure too.
        const QUrl uri(results.value("uri").toString());
        if (!uri.isLocalFile())
            return Fail(ScreenNotCaptured(QCoreApplication::translate("ScreenshotPortal", "the desktop's screenshot service gave no picture file")));
        QImageReader reader(uri.toLocalFile());
        QImage image = reader.read();
        if (image.isNull())
            return Fail(ScreenNotCaptured(QCoreApplication::translate("ScreenshotPortal", "the picture file %1 that the desktop's screenshot service gave cannot be read")
                                        .arg(QFileInfo(uri.toLocalFile()).fileName())));
        done_ = true;
        capture.image = std::move(image);
        loop_.quit();
    }

private:
    QDBusConnection bus_;
    QEventLoop& loop_;
    QString path_;
    bool done_ = false;
};

}  // namespace

QString ScreenNotCaptured(const QString& reason)
{
    return QCoreApplication::translate("ScreenshotPortal", "The screen was not captured: %1, so nothing has changed.").arg(reason);
}

ScreenCapture TakePortalScreenshot(std::chrono::milliseconds timeout)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {{}, ScreenNotCaptured(QCoreApplication::translate("ScreenshotPortal", "the desktop has no session bus for its screenshot service"))};
    // A new token for each request gives each its own path, so a late answer to an earlier request
    // is not taken for this one's.
    static std::atomic<int> requests{0};
    const QString token = QString("jigsaw%1").arg(++requests);

    QEventLoop loop;
    PortalAnswer answer(bus, loop);
    answer.Listen(RequestPath(bus, token));

    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, ScreenshotInterface, "Screenshot");
    call << QString() << QVariantMap{{"handle_token", token}, {"interactive", false}, {"modal", true}};
    // Rounded up for the message: 1500 ms reads as 2 seconds, and a short wait never as 0.
    const int seconds = int(std::chrono::ceil<std::chrono::seconds>(timeout).count());
    const QString noAnswer =
        ScreenNotCaptured(QCoreApplication::translate("ScreenshotPortal", "the desktop's screenshot service gave no answer within %1 seconds").arg(seconds));
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, int(timeout.count())));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &answer, [&answer, noAnswer](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (!reply.isError()) {
            // An older portal may answer on a request object of another name.
            answer.Listen(reply.value().path());
            return;
        }
        const QDBusError error = reply.error();
        if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::UnknownInterface ||
            error.type() == QDBusError::UnknownObject || error.type() == QDBusError::UnknownMethod)
            answer.Fail(ScreenNotCaptured(QCoreApplication::translate("ScreenshotPortal", "the desktop has no screenshot service")));
        else if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
            answer.Fail(noAnswer);
        else
            answer.Fail(ScreenNotCaptured(QCoreApplication::translate("ScreenshotPortal", "the desktop's screenshot service refused it (%1)").arg(error.message())));
    });
    // The call's own time limit covers only its reply; this timer also bounds the wait for the
    // Response signal that follows.
    QTimer::singleShot(timeout, &answer, [&answer, noAnswer] { answer.Fail(noAnswer); });
    // A quit() before exec() would be lost, so a finished answer must not enter the loop. User
    // input is held back meanwhile, so that no click starts another action during the wait.
    if (!answer.Done())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer.capture;
}

#include "ScreenshotPortal.moc"
