/*
 * Edits a local copy of the global section and stores it in the model only if it could be rebuilt
 * without a fail. Performing checks the value, then the number, and leaves the model untouched
 * when either is unusable.
 */
#include <IGESSelect_SetGlobalParameter.hxx>

#include <Interface_Check.hxx>
#include <Interface_ParamSet.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SetGlobalParameter, IGESSelect_ModelModifier)

IGESSelect_SetGlobalParameter::IGESSelect_SetGlobalParameter(const Standard_Integer theNumParam)
    : IGESSelect_ModelModifier(Standard_False),
      myNum(theNumParam)
{
}

void IGESSelect_SetGlobalParameter::Performing(IFSelect_ContextModif&            theCtx,
                                               const Handle(IGESData_IGESModel)& theTarget,
                                               Interface_CopyTool&) const
{
  if (myVal.IsNull())
  {
    theCtx.CCheck(0)->AddWarning("Set IGES Global Parameter, no value defined, ignored", "");
    return;
  }
  IGESData_GlobalSection           aSection = theTarget->GlobalSection();
  const Handle(Interface_ParamSet) aParams  = aSection.Params();
  // Parameters are numbered from 1, and the upper bound is the list's own count; the test must
  // precede ChangeParam.
  if (myNum < 1 || myNum > aParams->NbParams())
  {
    const TCollection_AsciiString aText =
      TCollection_AsciiString("Set IGES Global Parameter : Number ") + TCollection_AsciiString(myNum) + " incorrect";
    theCtx.CCheck(0)->AddFail(aText.ToCString(), "");
    return;
  }
  Interface_FileParameter& aParam = aParams->ChangeParam(myNum);
  // Passing the present type back to Init changes the text and keeps the kind.
  aParam.Init(myVal->String(), aParam.ParamType());

  const Handle(Interface_Check) aCheck = new Interface_Check();
  aSection.Init(aParams, aCheck);
  // Added before the outcome is tested, so warnings reach the context even when the new section is
  // accepted.
  theCtx.AddCheck(aCheck);
  if (!aCheck->HasFailed())
    theTarget->SetGlobalSection(aSection);
}

TCollection_AsciiString IGESSelect_SetGlobalParameter::Label() const
{
  if (myVal.IsNull())
    return TCollection_AsciiString("Set IGES Global Parameter (undefined)");
  return TCollection_AsciiString("Set IGES Global Parameter Number ") + TCollection_AsciiString(myNum) + " to "
         + myVal->String();
}
