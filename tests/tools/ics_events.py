#!/usr/bin/env python3
"""Reads a calendar file back with an independent iCalendar parser and prints its events as JSON.

Also checks the file's form: UTF-8, CRLF line ends only, physical lines of at most 75 octets.
Exits 1 with the reason on standard error when the file is not a well-formed calendar.
"""
import json
import sys

import icalendar


def fail(reason):
    print(f"ics_events: {reason}", file=sys.stderr)
    sys.exit(1)


def check_form(data):
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as error:
        fail(f"not UTF-8: {error}")
    if not data.endswith(b"\r\n"):
        fail("the last line has no CRLF")
    for number, line in enumerate(data[:-2].split(b"\r\n"), start=1):
        if b"\n" in line or b"\r" in line:
            fail(f"line {number} holds a bare line break")
        if len(line) > 75:
            fail(f"line {number} has {len(line)} octets")


def main():
    if len(sys.argv) != 2:
        fail("usage: ics_events.py FILE")
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    check_form(data)
    calendar = icalendar.Calendar.from_ical(data)
    if calendar.errors:
        fail(f"parser errors: {calendar.errors}")
    events = []
    for event in calendar.walk("VEVENT"):
        for required in ("UID", "DTSTAMP", "DTSTART", "SUMMARY"):
            if required not in event:
                fail(f"an event has no {required}")
        events.append({
            "uid": str(event["UID"]),
            "summary": str(event["SUMMARY"]),
            "location": str(event["LOCATION"]) if "LOCATION" in event else None,
            "start": event.decoded("DTSTART").isoformat(),
            "alarmSeconds": [int(alarm.decoded("TRIGGER").total_seconds()) for alarm in event.walk("VALARM")],
        })
    json.dump({"version": str(calendar["VERSION"]), "events": events}, sys.stdout, ensure_ascii=False, indent=1)
    print()


if __name__ == "__main__":
    main()
