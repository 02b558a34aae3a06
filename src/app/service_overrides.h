#pragma once

struct CommandLine;
class ProviderScope;

// Sends the requests of the scope to the service addresses the command line gave, if any.
void overrideServiceAddresses(ProviderScope &scope, const CommandLine &commandLine);
