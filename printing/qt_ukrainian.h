// SPDX-License-Identifier: MIT
// Qt's own dialogs (the print dialog, the file dialog) in Ukrainian while one is open: Qt's
// translation (qtbase_uk, from Debian's qt6-translations-l10n; beside talmera.exe in
// translations/ on Windows) and the few words Qt 6.4's Ukrainian lacks, which Qt's file
// dialog would say in English («Folder»). Only while the dialog is open: the program's own
// boxes keep their words.
#pragma once

#include <QTranslator>

namespace printing {

class QtInUkrainian {
public:
    QtInUkrainian();
    ~QtInUkrainian();
    QtInUkrainian(const QtInUkrainian&) = delete;
    QtInUkrainian& operator=(const QtInUkrainian&) = delete;

    // Whether Qt's own translation was found and is in use.
    bool qtTranslated() const { return qtInstalled_; }

    // The words Qt's translation lacks, by Qt's context and source text; empty for any other.
    static QString missing(const char* context, const char* source);

private:
    class Missing : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char* disambiguation,
            int count) const override;
    };
    QTranslator qt_;
    Missing missing_;
    bool qtInstalled_ = false;
    bool missingInstalled_ = false;
};

} // namespace printing
