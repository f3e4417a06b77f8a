#pragma once
#include <functional>
#include <string>

// A text file written a line at a time, each line handed to the system as it
// is written, so a crash or a kill of the program loses none written before.
// A write never waits: lines a pipe's reader has not taken yet wait in a
// bounded queue, so a reader that stops reading never holds the game up.
class JournalFile {
public:
    // The most that waits for a slow reader: some forty minutes of the
    // liveliest recorded play.
    static constexpr std::size_t MaxWaitingBytes = 1 << 20;
    // How long closing waits for a slow reader to take what still waits.
    static constexpr int CloseWaitMilliseconds = 2000;

    // Creates the file at `path`, or empties it. A FIFO without a reader is
    // refused at once rather than waited on.
    explicit JournalFile(const char* path);
    // Closes the file at once, dropping anything still waiting unsaid.
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // False once opening or a write has failed; `error` then says why, and
    // later lines are dropped.
    bool good() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Writes `line` and a newline. A line the file takes only in part (a
    // full disk, the file-size limit) is cut off again, so the file ends
    // with a whole line. More than MaxWaitingBytes waiting is a failure.
    void writeLine(const std::string& line);
    // Hands what waits to the reader for up to CloseWaitMilliseconds, then
    // closes the file; what the reader did not take then is a failure.
    void close();
    // Called once, at the first failure, with the reason.
    std::function<void(const std::string&)> onWriteFailure;

private:
    void handOn();
    void fail(const std::string& reason);

    int fd_ = -1;
    long long writtenBytes_ = 0;
    long long wholeLinesBytes_ = 0;   // of the lines handed on whole
    std::string waiting_;             // lines, or the rest of one, the reader has not taken yet
    std::string error_;
};
