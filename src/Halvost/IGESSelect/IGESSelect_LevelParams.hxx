// The old and the new level numbers of the level modifiers: two integer
// parameters of the work session, read anew at each use (0 when not set).
#ifndef IGESSelect_LevelParams_HeaderFile
#define IGESSelect_LevelParams_HeaderFile

#include <IFSelect_ContextModif.hxx>
#include <IFSelect_IntParam.hxx>
#include <Interface_Check.hxx>
#include <TCollection_AsciiString.hxx>

struct IGESSelect_LevelParams
{
  Handle(IFSelect_IntParam) myOld;
  Handle(IFSelect_IntParam) myNew;

  static Standard_Integer Value(const Handle(IFSelect_IntParam)& theParam) noexcept
  {
    return theParam.IsNull() ? 0 : theParam->Value();
  }

  // Reads both numbers; a negative one is a fail "<theName> : OldNumber
  // negative" or "... NewNumber negative" (both are tested), and the answer
  // is then false.
  Standard_Boolean Read(IFSelect_ContextModif&  theCtx,
                        const Standard_CString  theName,
                        Standard_Integer&       theOld,
                        Standard_Integer&       theNew) const
  {
    theOld = Value(myOld);
    theNew = Value(myNew);
    if (theOld < 0)
      theCtx.CCheck(0)->AddFail((TCollection_AsciiString(theName) + " : OldNumber negative").ToCString(), "");
    if (theNew < 0)
      theCtx.CCheck(0)->AddFail((TCollection_AsciiString(theName) + " : NewNumber negative").ToCString(), "");
    return theOld >= 0 && theNew >= 0;
  }
};

#endif
