#pragma once
// Scripted stand-in for the dialogs in tests: records every request and
// answers from queues. Kept out of the platform libraries so that the
// program never carries it.
#include "ui/Dialogs.h"

#include <QPrinter>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace vrx::ui {

class FakeDialogProvider : public DialogProvider {
public:
    struct Shown {
        enum Kind { Message, OpenFile, SaveFile, Folder, Document, Modal, Print, PrinterSetup, Preview } kind;
        MessageRequest message;   // Message
        FileRequest file;         // OpenFile, SaveFile
        QString text;             // Folder title, document path, form name, print title
        int pageCount = 0;        // Print, PrinterSetup, Preview
    };
    std::vector<Shown> shown;

    // Answers in order; when empty a message box answers with its first
    // button (Yes, OK, ... in that order) and file dialogs are cancelled.
    std::deque<int> messageAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    bool documentOpens = true;
    // Runs instead of a modal loop; by default the form is not shown and the result is Cancel.
    std::function<int(TForm&)> onModal;
    // Print and printer set-up answer from these (cancelled when empty);
    // a confirmed print runs onPrint (which may point the printer at a
    // file) and paints on the request's printer. A preview runs onPreview.
    std::deque<bool> printAnswers, printerSetupAnswers;
    std::function<void(PrintRequest&)> onPrint, onPreview;

    int messageBox(const MessageRequest& r) override {
        record(Shown::Message, r.text).message = r;
        if (!messageAnswers.empty()) {
            const int a = messageAnswers.front();
            messageAnswers.pop_front();
            return a;
        }
        for (TMsgDlgBtn b : kButtonOrder)
            if (r.buttons & b)
                return ModalResultOf(b);
        return mrNone;
    }

    std::optional<QString> openFile(const FileRequest& r) override {
        record(Shown::OpenFile, r.title).file = r;
        return takeFront(fileAnswers);
    }

    std::optional<QString> saveFile(const FileRequest& r) override {
        record(Shown::SaveFile, r.title).file = r;
        return takeFront(fileAnswers);
    }

    std::optional<QString> selectFolder(const QString& title, const QString&) override {
        record(Shown::Folder, title);
        return takeFront(folderAnswers);
    }

    // Answers at once with documentOpens.
    void openDocument(const QString& path, std::function<void(bool opened)> done) override {
        record(Shown::Document, path);
        if (done)
            done(documentOpens);
    }

    int showModal(TForm& form) override {
        record(Shown::Modal, form.name());
        return onModal ? onModal(form) : mrCancel;
    }

    bool print(PrintRequest& request) override {
        record(Shown::Print, request.title, request.pageCount);
        if (!takeAnswer(printAnswers))
            return false;
        if (onPrint)
            onPrint(request);
        return request.paint && request.printer && request.paint(*request.printer);
    }

    bool printerSetup(PrintRequest& request) override {
        record(Shown::PrinterSetup, request.title, request.pageCount);
        return takeAnswer(printerSetupAnswers);
    }

    void preview(PrintRequest& request) override {
        record(Shown::Preview, request.title, request.pageCount);
        if (onPreview)
            onPreview(request);
    }

    std::vector<MessageRequest> messages() const {
        std::vector<MessageRequest> out;
        for (const Shown& s : shown)
            if (s.kind == Shown::Message)
                out.push_back(s.message);
        return out;
    }

private:
    // Built in place: a Shown moved in from a temporary makes GCC warn of
    // an uninitialized map where the code is inlined.
    Shown& record(Shown::Kind kind, const QString& text, int pageCount = 0) {
        Shown& s = shown.emplace_back();
        s.kind = kind;
        s.text = text;
        s.pageCount = pageCount;
        return s;
    }

    static std::optional<QString> takeFront(std::deque<std::optional<QString>>& q) {
        if (q.empty())
            return std::nullopt;
        // Copied as a QString: copying the optional makes GCC warn of a
        // maybe-uninitialized value.
        const QString answer = q.front().value_or(QString());
        const bool given = q.front().has_value();
        q.pop_front();
        return given ? std::optional<QString>(answer) : std::nullopt;
    }

    static bool takeAnswer(std::deque<bool>& answers) {
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

}  // namespace vrx::ui
