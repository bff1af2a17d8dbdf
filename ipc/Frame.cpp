/*
 * Writes and reads the text header that stands before a payload. The three public builders share
 * BuildFrame and differ only in the reply line and the kind key. On the receiving side
 * ParseFrameHeader consumes the header and ReadPayload takes what is left, so they must run in
 * that order on the same stream.
 */
#include "ipc/Frame.h"

namespace Velmara::IPC {

namespace {

// Reads up to the next separator; false when the text ends before one.
bool ReadKey(std::istream& frame, std::string& key)
{
    // Only ':' ends a key, so a stray line is read into it: "stray\nmessage:" gives the key
    // "stray\nmessage", which matches no known key.
    std::getline(frame, key, kSeparator);
    return !frame.fail() && !frame.eof();
}

std::string BuildFrame(std::string_view source, std::string_view replyLine, std::string_view kind,
                       std::string_view payload)
{
    std::string frame;
    // The fixed parts added here are "source", two separators and a line break, 9 characters, so
    // 16 covers them.
    frame.reserve(source.size() + replyLine.size() + kind.size() + payload.size() + 16);
    frame.append(kSourceKey).push_back(kSeparator);
    frame.append(source).push_back('\n');
    frame.append(replyLine);
    frame.append(kind).push_back(kSeparator);
    frame.append(payload);
    return frame;
}

}  // namespace

bool ParseFrameHeader(std::istream& frame, std::string& sender, bool& replyWanted, bool& isNotification)
{
    sender.clear();
    replyWanted = false;
    isNotification = false;

    std::string line;
    std::getline(frame, line);
    // At least 7 characters are needed, which keeps the substr below in range; "source:" passes
    // and gives an empty name.
    if (frame.fail() || line.size() < kSourceKey.size() + 1 || !line.starts_with(kSourceKey))
        return false;
    // The character after "source" is the separator; it is not examined.
    const std::string name = line.substr(kSourceKey.size() + 1);

    std::string key;
    if (!ReadKey(frame, key))
        return false;
    if (key == kReplyKey) {
        std::string value;
        std::getline(frame, value);
        if (frame.fail() || (value != "1" && value != "0"))
            return false;
        replyWanted = value == "1";
        if (!ReadKey(frame, key))
            return false;
    }
    if (key == kNotificationKey)
        isNotification = true;
    else if (key != kMessageKey)
        return false;
    // Set last, so a rejected frame leaves sender empty, while replyWanted may already hold the
    // value of its reply line.
    sender = name;
    return true;
}

bool ParseFrameHeader(std::istream& frame, FrameHeader& header)
{
    return ParseFrameHeader(frame, header.sender, header.replyWanted, header.isNotification);
}

std::string ReadPayload(std::istream& payload)
{
    std::string text;
    std::string line;
    while (std::getline(payload, line)) {
        // Empty text means nothing is kept yet, so leading empty lines add no break.
        if (!text.empty())
            text.push_back('\n');
        text.append(line);
    }
    return text;
}

std::string BuildClientFrame(std::string_view client, bool replyWanted, std::string_view payload)
{
    std::string replyLine(kReplyKey);
    replyLine.push_back(kSeparator);
    replyLine.append(replyWanted ? "1\n" : "0\n");
    return BuildFrame(client, replyLine, kMessageKey, payload);
}

std::string BuildReplyFrame(std::string_view server, std::string_view payload)
{
    return BuildFrame(server, {}, kMessageKey, payload);
}

std::string BuildNotificationFrame(std::string_view server, std::string_view payload)
{
    return BuildFrame(server, {}, kNotificationKey, payload);
}

}  // namespace Velmara::IPC
