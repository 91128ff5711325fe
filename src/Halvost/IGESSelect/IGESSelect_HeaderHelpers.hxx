// The steps that the modifiers of the global section repeat.
#ifndef IGESSelect_HeaderHelpers_HeaderFile
#define IGESSelect_HeaderHelpers_HeaderFile

#include <IFSelect_ContextModif.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESModel.hxx>
#include <OSD_Process.hxx>

class IGESSelect_HeaderHelpers
{
public:
  // The current date of the system as a global-section date: 15 characters
  // from the year 2000 on, 13 before (seconds truncated).
  static Handle(TCollection_HAsciiString) CurrentDate()
  {
    const Quantity_Date aNow = OSD_Process::SystemDate();
    Standard_Integer    aMonth, aDay, aYear, anHour, aMinute, aSecond, aMilli, aMicro;
    aNow.Values(aMonth, aDay, aYear, anHour, aMinute, aSecond, aMilli, aMicro);
    return IGESData_GlobalSection::NewDateString(aYear, aMonth, aDay, anHour, aMinute, aSecond,
                                                 aYear >= 2000 ? -1 : 0);
  }

  // Stores theSection into theTarget, then reports everything the model
  // finds about its header into the context.
  static void StoreAndVerify(IFSelect_ContextModif&            theCtx,
                             const Handle(IGESData_IGESModel)& theTarget,
                             const IGESData_GlobalSection&     theSection)
  {
    theTarget->SetGlobalSection(theSection);
    Handle(Interface_Check) aCheck = new Interface_Check();
    theTarget->VerifyCheck(aCheck);
    theCtx.AddCheck(aCheck);
  }
};

#endif
