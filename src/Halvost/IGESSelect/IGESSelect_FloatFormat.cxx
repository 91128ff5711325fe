/*
 * Keeps the print settings for reals as plain members and hands them to the file writer only in
 * Perform. The setters therefore touch no writer: several calls may follow one another, and the
 * values held when Perform runs are the ones applied. The length of the range format alone decides
 * whether the range counts, for Format, Perform and Label alike.
 */
#include <IGESSelect_FloatFormat.hxx>

#include <Interface_FloatWriter.hxx>

#include <cstdio>

IMPLEMENT_STANDARD_RTTI(IGESSelect_FloatFormat, IGESSelect_FileModifier)

IGESSelect_FloatFormat::IGESSelect_FloatFormat()
    : myZeroSup(Standard_True),
      myMainForm("%E"),
      myRangeForm("%f"),
      myRMin(0.1),
      myRMax(1000.0)
{
}

// With 6 digits the formats become "%8.6E" and "%8.6f". This overwrites earlier choices of format,
// range and zero suppression, so custom settings must come after it.
void IGESSelect_FloatFormat::SetDefault(const Standard_Integer theDigits)
{
  myMainForm.Clear();
  myRangeForm.Clear();
  if (theDigits > 0)
  {
    char aForm[32];
    std::snprintf(aForm, sizeof(aForm), "%c%d%c%dE", '%', theDigits + 2, '.', theDigits);
    myMainForm.AssignCat(aForm);
    std::snprintf(aForm, sizeof(aForm), "%c%d%c%df", '%', theDigits + 2, '.', theDigits);
    myRangeForm.AssignCat(aForm);
  }
  else
  {
    myMainForm.AssignCat("%E");
    myRangeForm.AssignCat("%f");
  }
  myRMin    = 0.1;
  myRMax    = 1000.0;
  myZeroSup = Standard_True;
}

void IGESSelect_FloatFormat::SetFormat(const Standard_CString theFormat)
{
  myMainForm = TCollection_AsciiString(theFormat);
}

void IGESSelect_FloatFormat::SetFormatForRange(const Standard_CString theForm,
                                               const Standard_Real    theRMin,
                                               const Standard_Real    theRMax)
{
  // An empty format switches the range off, though the bounds are still stored.
  myRangeForm = TCollection_AsciiString(theForm);
  myRMin      = theRMin;
  myRMax      = theRMax;
}

void IGESSelect_FloatFormat::Format(Standard_Boolean&        theZeroSup,
                                    TCollection_AsciiString& theMainForm,
                                    Standard_Boolean&        theHasRange,
                                    TCollection_AsciiString& theForRange,
                                    Standard_Real&           theRMin,
                                    Standard_Real&           theRMax) const
{
  theZeroSup  = myZeroSup;
  theMainForm = myMainForm;
  theHasRange = myRangeForm.Length() > 0;
  theForRange = myRangeForm;
  theRMin     = myRMin;
  theRMax     = myRMax;
}

void IGESSelect_FloatFormat::Perform(IFSelect_ContextWrite&, IGESData_IGESWriter& theWriter) const
{
  Interface_FloatWriter& aWriter = theWriter.FloatWriter();
  // SetFormat must come first: its Standard_True resets the writer's range format and zero
  // suppression, which would undo the two calls below. It also means that an empty range format
  // here leaves the writer without a range.
  aWriter.SetFormat(myMainForm.ToCString(), Standard_True);
  aWriter.SetZeroSuppress(myZeroSup);
  if (myRangeForm.Length() > 0)
    aWriter.SetFormatForRange(myRangeForm.ToCString(), myRMin, myRMax);
}

TCollection_AsciiString IGESSelect_FloatFormat::Label() const
{
  TCollection_AsciiString aLabel("Float Format ");
  if (myZeroSup)
    aLabel.AssignCat(" ZeroSup ");
  aLabel.AssignCat(myMainForm);
  if (myRangeForm.Length() > 0)
  {
    // The bounds are printed through the writer's own conversion, within a widened range: 0.1 and
    // 1000 give 0.05 to 2000, so both lie well inside it.
    const Standard_Real aLow  = myRMin / 2.0;
    const Standard_Real aHigh = myRMax * 2.0;
    aLabel.AssignCat(", in range ");
    aLabel.AssignCat(Interface_FloatWriter::Convert(myRMin, Standard_True, aLow, aHigh, "%f", "%f"));
    aLabel.AssignCat(" ");
    aLabel.AssignCat(Interface_FloatWriter::Convert(myRMax, Standard_True, aLow, aHigh, "%f", "%f"));
    aLabel.AssignCat(":");
    aLabel.AssignCat(myRangeForm);
  }
  return aLabel;
}
