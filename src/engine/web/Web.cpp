/*
 * Fetches a URL on a worker thread, or reads it at once from the served folder when it starts with
 * "file:". The request and its thread share one `State`, so either may end first. `Transfer` runs
 * curl and fills body, error and progress; `done` is set after it and hands the strings to the
 * reader. Destroying the request or `Web` raises `cancelled`, which the transfer loop checks about
 * every 50 milliseconds.
 */
#include "engine/web/Web.h"

#include "engine/core/MainThread.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <curl/curl.h>

namespace engine {
namespace {

constexpr std::size_t largestBody = 32 << 20;
constexpr long connectSeconds = 8;
constexpr long mostRedirects = 5;
constexpr int cancelCheckMilliseconds = 50;

std::optional<std::string> ReadServedFile(const std::filesystem::path& folder, std::string_view url)
{
    const std::string prefix = "file://" + folder.string() + '/';
    if (folder.empty() || !url.starts_with(prefix)) return std::nullopt;
    const auto file = PathWithin(folder, url.substr(prefix.size()));
    return file ? ReadFile(*file) : std::nullopt;
}

std::size_t Append(const char* bytes, std::size_t, std::size_t count, std::string* body)
{
    // curl takes a count other than the one it passed as a write error, so a body beyond 32 MiB
    // ends the transfer as a failure.
    return body->append(bytes, count).size() <= largestBody ? count : 0;
}

int NoteProgress(std::atomic<float>* progress, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    // The total is 0 while the length is unknown; progress then keeps its last value.
    if (total > 0) *progress = float(received) / float(total);
    return 0;
}

} // namespace

WebRequest::WebRequest(std::string url, Options options)
{
    Web& web = Web::Get();
    if (url.starts_with("file:")) {
        std::optional<std::string> bytes = ReadServedFile(web.fileFolder, url);
        if (!bytes) state->error = "No such file";
        state->body = std::move(bytes).value_or("");
        state->progress = 1;
        state->done = true;
        MainThread::Post([] {});
        return;
    }
    // Erasing a worker joins its thread, a short wait because `done` is set near the thread's end.
    web.workers.remove_if([](const Web::Worker& worker) { return worker.state->done.load(); });
    std::jthread thread([shared = state, url = std::move(url), options = std::move(options)] {
        Transfer(*shared, url, options);
        shared->done = true;
        MainThread::Post([] {}); // wakes the loop, so that whoever waits looks again
    });
    web.workers.push_back({state, std::move(thread)});
}

void WebRequest::Transfer(State& state, const std::string& url, const Options& options)
{
    // Destruction runs in reverse: the easy handle, the multi handle, then the header list, which
    // curl uses without copying.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> transfers(curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = transfer.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, long(options.jsonBody.empty()));
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(options.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, NoteProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state.progress);
    if (!options.jsonBody.empty()) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.jsonBody.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    }

    curl_multi_add_handle(transfers.get(), curl);
    int running = 0;
    while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 && !state.cancelled)
        curl_multi_poll(transfers.get(), nullptr, 0, cancelCheckMilliseconds, nullptr);
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &queued);
    // A transfer cancelled midway leaves no message and counts as aborted. The result is copied
    // out because the message does not survive `curl_multi_remove_handle`.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    if (result != CURLE_OK) state.error = curl_easy_strerror(result);
    curl_multi_remove_handle(transfers.get(), curl);
}

Web::~Web()
{
    // Every flag goes up before the first join: the `jthread` destructors run after this body, so
    // the threads wind down together instead of one after another.
    for (const Worker& worker : workers) worker.state->cancelled = true;
}

bool Web::IsBusy()
{
    return std::ranges::any_of(
        Get().workers, [](const Worker& worker) { return !worker.state->done && !worker.state->cancelled; });
}

} // namespace engine
