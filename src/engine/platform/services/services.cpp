/*
 * Owns the one current instance of each service, starting with the journal versions, and hands out
 * references to them.
 */
#include "engine/platform/services/services.h"

#include "engine/platform/services/journal_services.h"

namespace Engine {
namespace {

std::unique_ptr<AnalyticsService> analytics = std::make_unique<JournalAnalytics>();
std::unique_ptr<SocialService> social = std::make_unique<JournalSocial>();
std::unique_ptr<CrashReportService> crashReport = std::make_unique<JournalCrashReport>();

} // namespace

AnalyticsService& Services::Analytics() {
    return *analytics;
}
SocialService& Services::Social() {
    return *social;
}
CrashReportService& Services::CrashReport() {
    return *crashReport;
}

// Destroys the service installed before, so a reference taken earlier from Analytics must not be
// used afterwards. The new one must not be null, since Analytics dereferences it unchecked.
void Services::Install(std::unique_ptr<AnalyticsService> service) {
    analytics = std::move(service);
}
void Services::Install(std::unique_ptr<SocialService> service) {
    social = std::move(service);
}
void Services::Install(std::unique_ptr<CrashReportService> service) {
    crashReport = std::move(service);
}

} // namespace Engine
