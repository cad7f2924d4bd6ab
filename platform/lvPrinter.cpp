/*
 * Finds the CUPS default destination with its colour flag, and submits a file as a PDF job to a
 * named queue. DefaultPrinter sets only Name and, when the printer-type option exists, Colour; Dpi
 * and otherwise Colour keep the caller's values.
 */
#include "platform/lvPrinter.h"

#include <cups/cups.h>

#include <cstdlib>

namespace glyphora {

bool DefaultPrinter(TlvPrinterInfo& printer) {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  // With a null name and instance, cupsGetDest picks the destination that is marked as the default
  // in the list.
  cups_dest_t* dest = cupsGetDest(nullptr, nullptr, count, dests);
  // A server with queues but none chosen as the default: its first queue.
  if (!dest && count > 0) dest = &dests[0];
  const bool found = dest != nullptr;
  if (found) {
    printer.Name = dest->name;
    if (const char* type = cupsGetOption("printer-type", dest->num_options, dest->options))
      printer.Colour = (std::strtoul(type, nullptr, 10) & CUPS_PRINTER_COLOR) != 0;
  }
  // Frees the list only after dest->name has been copied into the std::string, since dest points
  // into that list.
  cupsFreeDests(count, dests);
  return found;
}

bool SendToPrinter(const TlvPrinterInfo& printer, const std::string& file, const std::string& title,
                   std::string& error) {
  cups_option_t* options = nullptr;
  int count = cupsAddOption("document-format", "application/pdf", 0, &options);
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.Name.c_str(), file.c_str(), title.c_str(), count, options);
  cupsFreeOptions(count, options);
  if (job == 0) error = cupsLastErrorString() ? cupsLastErrorString() : "the printer refused the job";
  return job != 0;
}

}  // namespace glyphora
