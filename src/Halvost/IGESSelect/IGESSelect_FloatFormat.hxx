// A file modifier that sets how the writer prints the real parameters of
// the entities: a main printf format, a format for the values whose
// magnitude lies in a range, and the suppression of trailing zeros.  At
// construction: zero suppression on, main format "%E", range format "%f"
// for 0.1 to 1000.  An empty range format means no range.
//
// SetDefault(digits) with digits > 0 gives the main format "%<d+2>.<d>E"
// and the range format "%<d+2>.<d>f"; with digits <= 0 "%E" and "%f"; in
// both cases the range 0.1 to 1000 and zero suppression on.
#ifndef IGESSelect_FloatFormat_HeaderFile
#define IGESSelect_FloatFormat_HeaderFile

#include <IGESSelect_FileModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_FloatFormat, IGESSelect_FileModifier)

class IGESSelect_FloatFormat : public IGESSelect_FileModifier
{
public:
  Standard_EXPORT IGESSelect_FloatFormat();

  Standard_EXPORT void SetDefault(const Standard_Integer theDigits = 0);
  void                 SetZeroSuppress(const Standard_Boolean theMode) noexcept { myZeroSup = theMode; }
  Standard_EXPORT void SetFormat(const Standard_CString theFormat = "%E");
  // The bounds are taken as they are, in any order.
  Standard_EXPORT void SetFormatForRange(const Standard_CString theForm = "%f",
                                         const Standard_Real    theRMin = 0.1,
                                         const Standard_Real    theRMax = 1000.0);
  // theHasRange: the range format is not empty.
  Standard_EXPORT void Format(Standard_Boolean&        theZeroSup,
                              TCollection_AsciiString& theMainForm,
                              Standard_Boolean&        theHasRange,
                              TCollection_AsciiString& theForRange,
                              Standard_Real&           theRMin,
                              Standard_Real&           theRMax) const;

  Standard_EXPORT void Perform(IFSelect_ContextWrite& theCtx, IGESData_IGESWriter& theWriter) const override;
  // "Float Format ", " ZeroSup " when on, the main format, then with a
  // range ", in range <min> <max>:<range format>".
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_FloatFormat)

private:
  Standard_Boolean        myZeroSup;
  TCollection_AsciiString myMainForm;
  TCollection_AsciiString myRangeForm;
  Standard_Real           myRMin;
  Standard_Real           myRMax;
};

#endif
