/*
 * Turns driver API calls into request frames on one socket connection and decodes the replies into
 * the caller's variables. Connect finds the endpoint, gets a connection in the Calls role from
 * OpenCalls, which starts the bus program or waits for room as needed, and then judges the bus's
 * Welcome. After that the API methods go through Call, which encodes and decodes, and Exchange,
 * which holds the mutex for one round trip. The first lost or unreadable reply to a call sets
 * mLost for good; this client does not reconnect. Hot-plug events use a second connection, opened
 * by BusHotplugSource and read on its own thread.
 */
#include "simulator/bus/SimBusClient.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/SpawnSession.h"
#include "ipc/platform/RuntimeDirectory.h"
#include "simulator/src/SimUnitsFile.h"

#include <sys/wait.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace Velmara::Simulator::Bus {

namespace Platform = IPC::Platform;
namespace Code = USB::DriverCode;
using Platform::UniqueFd;

namespace {

// Counts the starts made inside OpenCalls; a start made earlier through BusStartAhead is not among
// them.
constexpr int kStarts = 3;
// One budget for sending the hello and receiving the answer together, not for each of them.
constexpr std::chrono::seconds kHelloLimit{10};
// The pause before a full bus is asked again.
constexpr std::chrono::milliseconds kFullBusRetry{250};

// A connection to the bus in a role, with the bus's answer to its hello: welcomed (fd), refused
// for being full (fullAt, the connections it holds) or no answer; error says why it is not
// welcomed.
struct Opening {
    // Set as soon as a Welcome decodes, even one with accepted false or an error text; Connect
    // looks at those afterwards.
    UniqueFd fd;
    Welcome welcome;
    // Zero means "not full", and OpenCalls chooses between waiting and starting the bus program by
    // it.
    std::uint32_t fullAt = 0;
    std::string error;
};

std::string FullBusText(const std::filesystem::path& endpoint, std::uint32_t connections)
{
    return "the simulated units' bus on " + endpoint.string() + " is full: it holds " +
           std::to_string(connections) +
           " connections, as many as it takes (end a program that uses the simulated units, or one "
           "that holds connections to the bus open without using them)";
}

// Reads the bus's answer to the hello. A bus that closes a connection with the hello unread
// resets it, and the reset is told before the frame the bus sent first: that frame is read next.
bool ReceiveAnswer(int fd, std::string& frame, std::chrono::steady_clock::time_point deadline)
{
    // After Closed, one more plain receive picks up a frame that is already in the socket. Without
    // it a full bus would look like one that gives no answer, and OpenCalls would start the
    // program instead of waiting for room.
    const Platform::ReceiveStatus status = ReceiveWithin(fd, frame, deadline);
    return status == Platform::ReceiveStatus::Frame ||
           (status == Platform::ReceiveStatus::Closed &&
            Platform::ReceiveFrame(fd, frame, kMaxFrameSize) == Platform::ReceiveStatus::Frame);
}

// Connects in the role and reads the bus's answer. A full bus answers a connection it refuses
// before the hello is sent, so that answer is read also when the hello cannot be sent.
Opening Open(const std::filesystem::path& endpoint, Role role, const std::string& unitsFile)
{
    Opening opening;
    UniqueFd fd = Platform::ConnectTo(endpoint, kMaxFrameSize, opening.error);
    if (!fd)
        return opening;
    const auto deadline = std::chrono::steady_clock::now() + kHelloLimit;
    // A failed send is remembered instead of returned, because the refusal of a full bus may still
    // be there to read.
    const bool greeted = SendWithin(fd.Get(), EncodeHello({kProtocolVersion, role, unitsFile}), deadline);
    std::string frame;
    const bool answered = ReceiveAnswer(fd.Get(), frame, deadline);
    // A count of zero is not taken as a full bus, since fullAt 0 already has the opposite meaning
    // for the callers.
    if (answered && DecodeBusFull(frame, opening.fullAt) && opening.fullAt > 0)
        opening.error = FullBusText(endpoint, opening.fullAt);
    else if (greeted && answered && DecodeWelcome(frame, opening.welcome))
        opening.fd = std::move(fd);
    else
        opening.error = endpoint.string() + " did not answer";
    return opening;
}

// Waits for the started bus program: it ends once it listens (the bus goes on in the background)
// or once it finds the bus of another program listening.
bool WaitForBusProgram(pid_t pid, const std::string& program, std::string& error)
{
    int status = 0;
    // A signal may interrupt the wait, so it is repeated; giving up here would leave the child
    // unreaped.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by a signal has no exit status; -1 stands in for it, matches neither good
    // outcome and shows up in the error text.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Two programs may start the bus at the same moment. The one that loses gets kBusRunsAlready,
    // which is just as good: a bus listens and can be connected to.
    if (code == kBusListens || code == kBusRunsAlready)
        return true;
    error = program + " could not listen (exit status " + std::to_string(code) + ")";
    return false;
}

pid_t SpawnBus(const SimBusClient::Options& options)
{
    // The bus program accepts exactly these two arguments and otherwise ends with its usage text.
    return SpawnInNewSession(options.busProgram, {"--units", options.unitsFile});
}

// The error is an errno value, so callers must take it right after the failed spawn, before
// another call can change it.
std::string CannotStart(const std::string& program, int error)
{
    return "cannot start " + program + ": " + std::strerror(error);
}

// Starts the bus program and waits until it listens or finds the bus of another program.
bool StartBus(const SimBusClient::Options& options, std::string& error)
{
    const pid_t pid = SpawnBus(options);
    if (pid <= 0) {
        error = CannotStart(options.busProgram, errno);
        return false;
    }
    return WaitForBusProgram(pid, options.busProgram, error);
}

void CopyBack(const Buffer& buffer, std::uint8_t* data, std::size_t length)
{
    // The smaller of the two sizes bounds the copy, so a reply cannot write past the caller's
    // buffer. With a length of 64 and a reply of 18 bytes, 18 are copied and the other 46 keep
    // their values; with a length of 18 and a reply of 64, 18 are copied.
    std::copy_n(buffer.begin(), std::min(buffer.size(), length), data);
}

}  // namespace

// The bus's events on a connection of their own, read by a thread while attached.
class BusHotplugSource : public USB::IHotplugSource {
public:
    BusHotplugSource(std::filesystem::path endpoint, std::string unitsFile)
        : mEndpoint(std::move(endpoint)), mUnitsFile(std::move(unitsFile))
    {}
    // The thread uses this object, and destroying a std::thread that is still joinable ends the
    // process, so it is joined here while the members still exist.
    ~BusHotplugSource() override { Stop(); }

protected:
    void Start() override
    {
        // Each start opens a fresh connection in the Events role, apart from the calls, so an
        // event cannot be mistaken for the reply to a call.
        Opening events = Open(mEndpoint, Role::Events, mUnitsFile);
        // A failure is logged and not thrown: the calls keep working without events, and no thread
        // exists until a later Start succeeds.
        if (!events.fd) {
            LOG_ERROR("usb", "No hot-plug events from the simulated units' bus: ", events.error);
            return;
        }
        // The descriptor moves into the thread's own function object, so the connection lasts as
        // long as the reading does.
        mThread = std::thread([this, fd = std::move(events.fd)] { Read(fd.Get()); });
    }
    void Stop() override
    {
        // Not joinable means that Start failed or Stop has run already. A thread that returned by
        // itself because the bus went away is still joinable and gets joined below.
        if (!mThread.joinable())
            return;
        // The order matters: the notification ends the thread's endless wait, the join makes sure
        // it has been seen, and only then is it drained, so that the thread of a later Start is
        // not woken at once. Stop must not run on the reading thread, for example from inside
        // Emit, because a thread cannot join itself.
        mWake.Notify();
        mThread.join();
        mWake.Drain();
    }

private:
    void Read(int fd)
    {
        for (;;) {
            std::string frame;
            // There is no deadline, since a quiet bus is normal; a frame, the wake signal or the
            // end of the connection ends the wait.
            const auto status =
                ReceiveWithin(fd, frame, std::chrono::steady_clock::time_point::max(), mWake.Fd());
            if (status != Platform::ReceiveStatus::Frame)
                return;  // woken, or the bus is gone
            Reader in(frame);
            USB::UniqueDeviceIdentifier identifier;
            bool arrived = false;
            // The fields must be read in the order in which the bus writes them: the identifier,
            // then the arrival flag.
            Get(in, identifier);
            Get(in, arrived);
            // The check comes before Emit, so a frame that does not decode is not passed on. It
            // also ends the reading, and events stay off until the source is started again.
            if (!in.Done())
                return;
            Emit(identifier, arrived);
        }
    }

    const std::filesystem::path mEndpoint;
    const std::string mUnitsFile;
    Platform::WakeSignal mWake;
    std::thread mThread;
};

// Returns without waiting for the program. A failed spawn does not throw; its errno is kept for
// Wait to report.
BusStartAhead::BusStartAhead(const SimBusClient::Options& options)
    : mProgram(options.busProgram), mPid(SpawnBus(options))
{
    if (mPid <= 0) {
        mPid = 0;
        mSpawnError = errno;
    }
}

BusStartAhead::~BusStartAhead()
{
    // Blocks until the program has ended if nobody has waited for it, so that no zombie is left.
    // The outcome has no receiver here and is dropped.
    std::string error;
    if (mPid > 0)
        Wait(error);
}

bool BusStartAhead::Wait(std::string& error)
{
    if (mPid <= 0) {
        // The exchange reports a failed spawn once. Any later call returns false and leaves the
        // error text as it was.
        if (mSpawnError != 0)
            error = CannotStart(mProgram, std::exchange(mSpawnError, 0));
        return false;
    }
    // The pid is cleared before the wait, so neither a second Wait nor the destructor waits again
    // for a process id that the system may have given to another process.
    return WaitForBusProgram(std::exchange(mPid, 0), mProgram, error);
}

namespace {

void BeginWaitForRoom(const SimBusClient::Options& options, const std::string& full)
{
    // The patience is rounded up to whole seconds, so 2500 ms is told as 3 s and a short patience
    // does not read as 0 s.
    const std::string text =
        "Waiting for room: " + full + "; asking again for up to " +
        std::to_string(std::chrono::ceil<std::chrono::seconds>(options.fullBusPatience).count()) + " s";
    LOG_WARNING("usb", text);
    if (options.roomWait.begins)
        options.roomWait.begins(text);
}

void PauseBeforeAsking(const RoomWait& wait)
{
    // The hook replaces the sleep altogether. OpenCalls adds kFullBusRetry whatever time the hook
    // really takes.
    if (wait.pause)
        wait.pause(kFullBusRetry);
    else
        std::this_thread::sleep_for(kFullBusRetry);
}

// Connects on calls, starting the bus program when no bus answers (up to kStarts times) and
// asking a full bus again until options.fullBusPatience has passed.
Opening OpenCalls(const std::filesystem::path& endpoint, const SimBusClient::Options& options,
                  BusStartAhead* ahead)
{
    Opening opening = Open(endpoint, Role::Calls, options.unitsFile);
    // The earlier start is waited for only when no bus answered. If a bus answered, even a full
    // one, the start is left for its destructor to reap.
    if (!opening.fd && opening.fullAt == 0 && ahead != nullptr && ahead->Wait(opening.error))
        opening = Open(endpoint, Role::Calls, options.unitsFile);
    // Sums the pauses, not the time spent in Open. With a patience of 1000 ms a bus that stays
    // full gets four pauses and five asks: after the fourth pause waited is 1000, the bus is asked
    // once more, and the loop ends.
    std::chrono::milliseconds waited{0};
    bool waitSaid = false;
    // Each round deals with one reason for failing, and the reason may change between rounds: a
    // bus that was full may be gone at the next ask. Neither starts nor waited is reset when that
    // happens, so the loop is bounded.
    for (int starts = 0; !opening.fd;) {
        if (opening.fullAt > 0) {
            if (waited >= options.fullBusPatience)
                break;
            // Makes the announcement once for the whole wait, however many asks follow.
            if (!std::exchange(waitSaid, true))
                BeginWaitForRoom(options, opening.error);
            PauseBeforeAsking(options.roomWait);
            waited += kFullBusRetry;
        } else if (starts++ == kStarts) {
            break;
        } else if (std::string error; !StartBus(options, error)) {
            opening.error = error;
            // There is nothing to connect to after a failed start, so Open is skipped. The opening
            // still has no descriptor and fullAt 0, which leads the next round to another start.
            continue;
        }
        opening = Open(endpoint, Role::Calls, options.unitsFile);
    }
    // Pairs with begins: told after success and after giving up alike, but not when no wait was
    // announced.
    if (waitSaid && options.roomWait.ends)
        options.roomWait.ends();
    return opening;
}

}  // namespace

std::shared_ptr<SimBusClient> SimBusClient::Connect(const Options& options, BusStartAhead* ahead)
{
    std::string error;
    // The bus program derives its listening path from the same name with the same function, which
    // is how both sides meet.
    const std::optional<std::filesystem::path> endpoint = Platform::EndpointPath(kServerName, &error);
    if (!endpoint)
        throw USB::DriverBackendError("the simulated units' bus has no place: " + error);
    Opening calls = OpenCalls(*endpoint, options, ahead);
    // A full bus's text names the bus already.
    if (!calls.fd)
        throw USB::DriverBackendError(
            calls.fullAt > 0 ? calls.error : "the simulated units' bus cannot be reached: " + calls.error);
    const Welcome& welcome = calls.welcome;
    // Two different refusals: accepted false means the bus does not take this program, while an
    // accepted welcome with an error text means the bus runs but could not load its units file.
    // The exception types let the caller tell them apart.
    if (!welcome.accepted)
        throw USB::DriverBackendError(welcome.error);
    if (!welcome.error.empty())
        throw SimUnitsError(welcome.error);
    // A bus keeps the units it was started with, so a different file is no reason to fail; the
    // warning explains why other units appear.
    if (welcome.unitsFile != options.unitsFile)
        LOG_WARNING("usb", "The simulated units' bus runs the units of ", welcome.unitsFile, ", not of ",
                    options.unitsFile, ", until the last program that uses it ends");
    LOG_NOTICE("usb", "Simulated units: ", welcome.units, " from ", welcome.unitsFile, " on the shared bus ",
               endpoint->string());
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<SimBusClient>(new SimBusClient(std::move(calls.fd), welcome, options, *endpoint));
}

// Members are initialized in the order of their declaration, so mOptions is ready when mHotplug
// reads unitsFile from it. Reading the parameter there would find a moved-from string.
SimBusClient::SimBusClient(UniqueFd calls, Welcome welcome, Options options, std::filesystem::path endpoint)
    : mCalls(std::move(calls)),
      mWelcome(std::move(welcome)),
      mOptions(std::move(options)),
      mHotplug(std::make_shared<BusHotplugSource>(std::move(endpoint), mOptions.unitsFile))
{}

SimBusClient::~SimBusClient() = default;

std::shared_ptr<USB::IHotplugSource> SimBusClient::HotplugSource() const
{
    // The source has its own copies of the endpoint and the units file and no link back to the
    // client, so it may outlive it. It is converted to the interface here, where its class is
    // complete.
    return mHotplug;
}

bool SimBusClient::MakePanelChange(const PanelChange& change)
{
    std::string reply;
    // Goes through Exchange and not Call, because a panel change is a message of its own with no
    // driver API function behind it.
    if (!Exchange(EncodePanelChange(change), reply))
        return false;
    Reader in(reply);
    bool made = false;
    Get(in, made);
    // A reply that does not decode counts as "not made"; unlike in Call, it does not mark the bus
    // as lost.
    return in.Done() && made;
}

bool SimBusClient::Exchange(const std::string& request, std::string& reply)
{
    // Held over both the send and the receive. Replies carry nothing here that ties them to a
    // request, so two threads interleaving could read each other's reply. Callers must not hold
    // the mutex already, as it is not recursive.
    std::lock_guard lock(mMutex);
    if (mLost)
        return false;
    // Taken after the lock, so time spent waiting for another thread's call does not use up this
    // one's limit.
    const auto deadline = std::chrono::steady_clock::now() + mOptions.replyLimit;
    if (SendWithin(mCalls.Get(), request, deadline) &&
        ReceiveWithin(mCalls.Get(), reply, deadline) == Platform::ReceiveStatus::Frame)
        return true;
    LOG_ERROR("usb", "The simulated units' bus does not answer: its units are gone");
    // The connection cannot be used again after a timeout: a late reply would be read as the
    // answer to the next call. Later calls leave at the check above, which also keeps the log to
    // one message for this failure.
    mLost = true;
    return false;
}

// The request is the call's number followed by all arguments; the reply is the result followed by
// the output arguments in parameter order. F supplies the number and the parameter types, so the
// arguments must be passed in exactly F's order.
template <auto F, typename R, typename... A>
R SimBusClient::Call(R failed, A&&... arguments)
{
    const std::uint8_t number = NumberOf<F>();
    using Parameters = typename CallTraits<decltype(F)>::Parameters;
    static_assert(std::tuple_size_v<Parameters> == sizeof...(A));
    return [&]<std::size_t... J>(std::index_sequence<J...>)
    {
        Writer out;
        // The arguments that follow are cast to F's declared parameter types, so the bytes depend
        // on the signature and not on the type a caller happens to pass. Output arguments are sent
        // too, with their present values.
        Put(out, number);
        (Put(out, static_cast<const std::decay_t<std::tuple_element_t<J, Parameters>>&>(arguments)), ...);
        std::string reply;
        if (!Exchange(out.Bytes(), reply))
            return failed;
        Reader in(reply);
        // Starts as failed, so that the result has a defined value even if the reply is cut short.
        R result = failed;
        Get(in, result);
        // Whether a parameter is an output is settled at compile time from its type, and inputs
        // read nothing. The outputs go straight into the caller's variables before Done is
        // checked, so after a bad reply they may have changed and must not be used.
        [[maybe_unused]] auto getOutput = [&]<std::size_t K>(auto& argument) {
            if constexpr (kIsOutput<std::tuple_element_t<K, Parameters>>)
                Get(in, argument);
        };
        (getOutput.template operator()<J>(arguments), ...);
        if (!in.Done()) {
            LOG_ERROR("usb", "The simulated units' bus answered call ", int(number),
                      " with a reply that does not decode");
            // Exchange has released the mutex by now, so it can be taken again. The two sides no
            // longer agree on the format, so the connection is given up as after a timeout.
            std::lock_guard lock(mMutex);
            mLost = true;
            return failed;
        }
        return result;
    }
    (std::index_sequence_for<A...>{});
}

bool SimBusClient::CheckApiVersion(std::uint32_t major, std::uint32_t minor)
{
    return Call<&Api::CheckApiVersion>(false, major, minor);
}

std::uint32_t SimBusClient::GetApiVersion()
{
    // Zero is the answer for a lost bus.
    return Call<&Api::GetApiVersion>(std::uint32_t{0});
}

USB::DriverStatus SimBusClient::EnumerateDevices()
{
    return Call<&Api::EnumerateDevices>(Code::DeviceGone);
}

std::uint32_t SimBusClient::GetDeviceCount()
{
    // A lost bus reports no units, so a loop over the indexes simply ends.
    return Call<&Api::GetDeviceCount>(std::uint32_t{0});
}

USB::DriverStatus SimBusClient::OpenDeviceByIndex(std::uint32_t index, USB::DriverHandle& handle)
{
    return Call<&Api::OpenDeviceByIndex>(Code::DeviceGone, index, handle);
}

USB::DriverStatus SimBusClient::CloseDevice(USB::DriverHandle handle)
{
    return Call<&Api::CloseDevice>(Code::DeviceGone, handle);
}

USB::DriverStatus SimBusClient::GetDeviceProperties(USB::DriverHandle handle,
                                                    USB::DriverDeviceProperties& properties)
{
    return Call<&Api::GetDeviceProperties>(Code::DeviceGone, handle, properties);
}

USB::DriverStatus SimBusClient::GetDeviceInstanceIdString(USB::DriverHandle handle,
                                                          std::u16string& instanceId)
{
    return Call<&Api::GetDeviceInstanceIdString>(Code::DeviceGone, handle, instanceId);
}

USB::DriverStatus SimBusClient::UnregisterPnpNotification()
{
    return Call<&Api::UnregisterPnpNotification>(Code::DeviceGone);
}

USB::DriverStatus SimBusClient::GetUsbConfigDescriptor(USB::DriverHandle handle, std::uint8_t* buffer,
                                                       std::uint16_t length, std::uint32_t& transferred)
{
    // A bare pointer cannot be encoded, so the raw-buffer calls use the Buffer versions in Bus;
    // the length travels as the size of the Buffer. The buffer's present content is sent as well,
    // so it must be readable for its whole length.
    Buffer bytes(buffer, buffer + length);
    const USB::DriverStatus status =
        Call<&Bus::GetUsbConfigDescriptor>(Code::DeviceGone, handle, bytes, transferred);
    // Copied whatever the status. When the bus gave no answer, bytes still holds what was sent and
    // the caller's buffer keeps its content.
    CopyBack(bytes, buffer, length);
    return status;
}

USB::DriverStatus SimBusClient::GetUsbStringDescriptorString(USB::DriverHandle handle, std::uint8_t index,
                                                             std::uint16_t languageId, std::u16string& text)
{
    return Call<&Api::GetUsbStringDescriptorString>(Code::DeviceGone, handle, index, languageId, text);
}

// wIndex comes before wValue, and both are 16 bits wide, so swapping them would compile without a
// word.
USB::DriverStatus SimBusClient::ClassVendorRequestOut(USB::DriverHandle handle, std::uint32_t recipient,
                                                      std::uint32_t kind, std::uint8_t request,
                                                      std::uint16_t wIndex, std::uint16_t wValue,
                                                      std::uint16_t length, const std::uint8_t* data,
                                                      std::uint32_t& transferred, unsigned int timeoutMs)
{
    const Buffer bytes(data, data + length);
    // The timeout is sent along but does not lengthen the wait on this side. With the default
    // replyLimit of 10000 ms, a transfer with a timeout of 15000 ms that takes 12 s marks the bus
    // as lost.
    return Call<&Bus::ClassVendorRequestOut>(Code::DeviceGone, handle, recipient, kind, request, wIndex,
                                             wValue, bytes, transferred, timeoutMs);
}

USB::DriverStatus SimBusClient::ClassVendorRequestIn(USB::DriverHandle handle, std::uint32_t recipient,
                                                     std::uint32_t kind, std::uint8_t request,
                                                     std::uint16_t wIndex, std::uint16_t wValue,
                                                     std::uint16_t length, std::uint8_t* data,
                                                     std::uint32_t& transferred, unsigned int timeoutMs)
{
    Buffer bytes(data, data + length);
    const USB::DriverStatus status = Call<&Bus::ClassVendorRequestIn>(
        Code::DeviceGone, handle, recipient, kind, request, wIndex, wValue, bytes, transferred, timeoutMs);
    CopyBack(bytes, data, length);
    return status;
}

USB::DriverStatus SimBusClient::AudioControlRequestSet(USB::DriverHandle handle, std::uint8_t entity,
                                                       std::uint8_t request, std::uint8_t selector,
                                                       std::uint8_t channel, const std::uint8_t* data,
                                                       std::uint16_t length, std::uint32_t& transferred,
                                                       unsigned int timeoutMs)
{
    const Buffer bytes(data, data + length);
    // The separate length parameter is not passed on, as bytes already has it. Nothing is copied
    // back, because the data only goes out.
    return Call<&Bus::AudioControlRequestSet>(Code::DeviceGone, handle, entity, request, selector, channel,
                                              bytes, transferred, timeoutMs);
}

USB::DriverStatus SimBusClient::AudioControlRequestGet(USB::DriverHandle handle, std::uint8_t entity,
                                                       std::uint8_t request, std::uint8_t selector,
                                                       std::uint8_t channel, std::uint8_t* data,
                                                       std::uint16_t length, std::uint32_t& transferred,
                                                       unsigned int timeoutMs)
{
    Buffer bytes(data, data + length);
    const USB::DriverStatus status = Call<&Bus::AudioControlRequestGet>(
        Code::DeviceGone, handle, entity, request, selector, channel, bytes, transferred, timeoutMs);
    CopyBack(bytes, data, length);
    return status;
}

USB::DriverStatus SimBusClient::ReadDeviceNotification(USB::DriverHandle handle,
                                                       USB::DriverNotification& notification)
{
    return Call<&Api::ReadDeviceNotification>(Code::DeviceGone, handle, notification);
}

USB::DriverStatus SimBusClient::GetSupportedSampleRates(USB::DriverHandle handle, std::uint32_t maxCount,
                                                        std::vector<std::uint32_t>& rates)
{
    return Call<&Api::GetSupportedSampleRates>(Code::DeviceGone, handle, maxCount, rates);
}

USB::DriverStatus SimBusClient::SetSampleRate(USB::DriverHandle handle, std::uint32_t rate)
{
    return Call<&Api::SetSampleRate>(Code::DeviceGone, handle, rate);
}

USB::DriverStatus SimBusClient::GetSupportedClockSources(USB::DriverHandle handle, std::uint32_t maxCount,
                                                         std::vector<USB::DriverClockSource>& sources)
{
    return Call<&Api::GetSupportedClockSources>(Code::DeviceGone, handle, maxCount, sources);
}

USB::DriverStatus SimBusClient::GetCurrentClockSource(USB::DriverHandle handle,
                                                      USB::DriverClockSource& source)
{
    return Call<&Api::GetCurrentClockSource>(Code::DeviceGone, handle, source);
}

USB::DriverStatus SimBusClient::SetCurrentClockSource(USB::DriverHandle handle, std::uint32_t sourceId)
{
    return Call<&Api::SetCurrentClockSource>(Code::DeviceGone, handle, sourceId);
}

USB::DriverStatus SimBusClient::GetCurrentStreamFormat(USB::DriverHandle handle, std::uint32_t direction,
                                                       USB::DriverStreamFormat& format)
{
    return Call<&Api::GetCurrentStreamFormat>(Code::DeviceGone, handle, direction, format);
}

USB::DriverStatus SimBusClient::SetCurrentStreamFormat(USB::DriverHandle handle, std::uint32_t direction,
                                                       std::uint32_t formatValue)
{
    return Call<&Api::SetCurrentStreamFormat>(Code::DeviceGone, handle, direction, formatValue);
}

USB::DriverStatus SimBusClient::GetStreamFormatSelectionMode(USB::DriverHandle handle, std::uint32_t& mode)
{
    return Call<&Api::GetStreamFormatSelectionMode>(Code::DeviceGone, handle, mode);
}

USB::DriverStatus SimBusClient::GetAsioInstanceInfo(std::uint32_t instance, USB::DriverAsioInstanceInfo& info)
{
    return Call<&Api::GetAsioInstanceInfo>(Code::DeviceGone, instance, info);
}

USB::DriverStatus SimBusClient::SetAsioBufferPreferredSize(std::uint32_t instance, std::uint32_t reserved,
                                                           std::uint32_t size, std::uint32_t flags)
{
    return Call<&Api::SetAsioBufferPreferredSize>(Code::DeviceGone, instance, reserved, size, flags);
}

USB::DriverStatus SimBusClient::SetPreferredAsioDevice(USB::DriverHandle handle)
{
    return Call<&Api::SetPreferredAsioDevice>(Code::DeviceGone, handle);
}

USB::DriverStatus SimBusClient::GetDspProperty(USB::DriverHandle handle, std::vector<std::uint8_t>& block)
{
    return Call<&Api::GetDspProperty>(Code::DeviceGone, handle, block);
}

USB::DriverStatus SimBusClient::SetDspProperty(USB::DriverHandle handle,
                                               const std::vector<std::uint8_t>& block)
{
    return Call<&Api::SetDspProperty>(Code::DeviceGone, handle, block);
}

std::string SimBusClient::StatusCodeString(USB::DriverStatus status)
{
    // Even this text lookup is a round trip that waits for its turn on the connection; a lost bus
    // gives an empty text.
    return Call<&Api::StatusCodeString>(std::string(), status);
}

USB::DriverStatus SimBusClient::LoadFirmwareImageFromFile(const std::wstring& path, std::uint32_t flags)
{
    // The path is sent, not the content of the file, and a relative path is not resolved on this
    // side.
    return Call<&Api::LoadFirmwareImageFromFile>(Code::DeviceGone, path, flags);
}

USB::DriverStatus SimBusClient::GetFirmwareImageSize(std::uint32_t& size, std::uint32_t which)
{
    // Here the output comes first and the input second; outputs are found by type, not by
    // position.
    return Call<&Api::GetFirmwareImageSize>(Code::DeviceGone, size, which);
}

USB::DriverStatus SimBusClient::GetFirmwareImage(std::uint8_t* buffer, std::uint32_t size,
                                                 std::uint32_t& count, std::uint32_t flags)
{
    // The other raw-buffer calls have a 16-bit length and end at 65535, but this size has 32 bits.
    // Checking it before the copy avoids a huge allocation, and the refusal does not touch the
    // connection, which stays usable.
    if (size > kMaxBuffer)
        return Code::InvalidLength;
    Buffer bytes(buffer, buffer + size);
    const USB::DriverStatus status = Call<&Bus::GetFirmwareImage>(Code::DeviceGone, bytes, count, flags);
    CopyBack(bytes, buffer, size);
    return status;
}

USB::DriverStatus SimBusClient::StartDfuDownload(std::uint32_t deviceIndex, std::uint32_t image,
                                                 std::uint32_t flags)
{
    return Call<&Api::StartDfuDownload>(Code::DeviceGone, deviceIndex, image, flags);
}

USB::DriverStatus SimBusClient::StartDfuUpload(std::uint32_t deviceIndex, std::uint32_t image,
                                               std::uint32_t flags)
{
    return Call<&Api::StartDfuUpload>(Code::DeviceGone, deviceIndex, image, flags);
}

USB::DriverStatus SimBusClient::GetDfuStatus(USB::DriverDfuStatus& status)
{
    return Call<&Api::GetDfuStatus>(Code::DeviceGone, status);
}

USB::DriverStatus SimBusClient::EndDfuProc()
{
    return Call<&Api::EndDfuProc>(Code::DeviceGone);
}

}  // namespace Velmara::Simulator::Bus
