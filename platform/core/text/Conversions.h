#pragma once
// The one conversion of each kind for the whole program; independent of the C locale.
#include <QString>
#include "text/DateTime.h"

namespace lhj {

QString ToText(double number);      // "1746", "-1500.5", "0.3" for 0.1+0.2, no "-0"
QString ToText(int number);
QString ToText(long long number);
QString ToText(DateTime dt);        // "2009年3月5日" or "2009年3月5日8时5分0秒"
inline QString ToText(const QString &text) { return text; }

double TextToNumber(const QString &text);   // longest numeric prefix, else 0; never inf/nan
DateTime TextToDateTime(const QString &text);  // kEmptyDate when unreadable
int ToInteger(const QString &text);         // truncated toward zero, saturated to 32 bits
int ToInteger(double number);               // NaN gives 0

double IntegerPart(double number);          // truncated toward zero
double Remainder(double a, double b);       // fmod; 0 when b is 0
double RoundNumber(double number, int decimals);  // half away from zero

}  // namespace lhj
