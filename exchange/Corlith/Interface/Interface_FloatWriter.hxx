// Writes reals as texts for the file writers (the real parameters of IGES).
//
// Default form (no main format set): the shortest text that reads back to
// the same double as the value rounded to the writer's digits (significant
// digits, 1 to 17; the constructor's argument; 0 or less, or more than 17,
// means 17, with which every double reads back exactly).  Of the fixed form
// (123.5) and the exponent form (1.235E+02) with that many digits, the
// shorter is written, the fixed form when both have the same length.
// Zero is written "0." and minus zero "-0.".  Examples with 9 digits:
// 0.1 -> "0.1", 1/3 -> "0.333333333", 123456789 -> "123456789.",
// 100 -> "100.", 1e300 -> "1.E+300", 1e-300 -> "1.E-300", 1e-5 -> "1.E-05".
//
// Printf formats: SetFormat gives a main format, SetFormatForRange a format
// for the values whose absolute value lies in [rmin, rmax] (used only when
// rmin < rmax); the main format serves all other values.  A format must hold
// exactly one conversion of a real (e, E, f, F, g or G, with optional flags
// "-+ #0", a width and a precision of at most three digits each) and
// otherwise only plain characters and "%%"; any other format is refused and
// the default form is used in its place.  SetFormat with theReset true also
// removes the range; an empty main format means the default form.
//
// Zero suppression (on by default) applies to the texts made by formats: the
// zeros that end the fractional part of the mantissa are removed, the
// decimal point is kept ("1.500000E+01" -> "1.5E+01", "2.000000" -> "2.").
//
// Every text written holds a decimal point: when a format gives none
// ("%g" of 1, "%.0f"), one is put after the last digit of the mantissa
// ("1" -> "1.", "1e-05" -> "1.e-05").  Infinite and NaN values are written
// as the format (or "%G") gives them.
#ifndef Interface_FloatWriter_HeaderFile
#define Interface_FloatWriter_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TCollection_AsciiString.hxx>

#include <string>

class Interface_FloatWriter
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Interface_FloatWriter(const Standard_Integer theDigits = 0);

  // Default form with theDigits, no main format, no range, zero suppression on.
  Standard_EXPORT void SetDefaults(const Standard_Integer theDigits = 0);

  Standard_EXPORT void SetFormat(const Standard_CString theForm, const Standard_Boolean theReset = Standard_True);
  Standard_EXPORT void SetFormatForRange(const Standard_CString theForm,
                                         const Standard_Real    theRMin,
                                         const Standard_Real    theRMax);
  void SetZeroSuppress(const Standard_Boolean theMode) noexcept { myZeroSuppress = theMode; }

  // Zero suppression, whether a range format is set, and the range.
  Standard_EXPORT void Options(Standard_Boolean& theZeroSup,
                               Standard_Boolean& theRange,
                               Standard_Real&    theRMin,
                               Standard_Real&    theRMax) const;
  // "" for the default form.
  Standard_CString MainFormat() const noexcept { return myMainFormat.c_str(); }
  Standard_CString FormatForRange() const noexcept { return myRangeFormat.c_str(); }
  Standard_Integer Digits() const noexcept { return myDigits; }

  Standard_EXPORT TCollection_AsciiString Write(const Standard_Real theValue) const;
  // Writes into theText (theSize characters, the terminating zero included,
  // the text cut to fit) and gives the length of the whole text.
  Standard_EXPORT Standard_Integer Write(const Standard_Real      theValue,
                                         Standard_Character*      theText,
                                         const Standard_Integer   theSize) const;

  // The text of theValue with the given formats, as a writer set with them
  // writes it (an empty or refused format: the default form with 17 digits).
  Standard_EXPORT static TCollection_AsciiString Convert(const Standard_Real    theValue,
                                                         const Standard_Boolean theZeroSup,
                                                         const Standard_Real    theRMin,
                                                         const Standard_Real    theRMax,
                                                         const Standard_CString theMainForm,
                                                         const Standard_CString theRangeForm);

  // Whether theForm is a format these writers accept.
  Standard_EXPORT static Standard_Boolean IsValidFormat(const Standard_CString theForm);

private:
  std::string text(const Standard_Real theValue) const;

  Standard_Integer myDigits       = 17;
  Standard_Boolean myZeroSuppress = Standard_True;
  std::string      myMainFormat;
  std::string      myRangeFormat;
  Standard_Real    myRMin = 0.0;
  Standard_Real    myRMax = 0.0;
};

#endif
