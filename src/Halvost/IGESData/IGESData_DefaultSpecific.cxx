/*
 * Writes the raw parameters of an undefined entity to a messenger as text. The dump walks through
 * the content by parameter number, and the kind of each parameter picks a void mark, a reference
 * printed by the dumper, or the stored text.
 */
#include <IGESData_DefaultSpecific.hxx>

#include <IGESData.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_UndefinedEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_DefaultSpecific, IGESData_SpecificModule)

IGESData_DefaultSpecific::IGESData_DefaultSpecific()
{
  IGESData_SpecificLib::SetGlobal(this, IGESData::Protocol());
}

void IGESData_DefaultSpecific::OwnDump(const Standard_Integer,
                                       const Handle(IGESData_IGESEntity)& theEnt,
                                       const IGESData_IGESDumper&         theDumper,
                                       const Handle(Message_Messenger)&   theMessenger,
                                       const Standard_Integer) const
{
  const Handle(IGESData_UndefinedEntity) anUndef = Handle(IGESData_UndefinedEntity)::DownCast(theEnt);
  if (anUndef.IsNull())
    return;
  const Handle(Message_Messenger)& S = theMessenger;
  if (anUndef->DirStatus() != 0)
    S << " --  Directory Entry Error Status = " << anUndef->DirStatus() << "  --" << Message_EndLine;
  const Handle(Interface_UndefinedContent)& aCont = anUndef->UndefinedContent();
  const Standard_Integer                    aNb   = aCont->NbParams();
  S << " UNDEFINED ENTITY ...\n"
    << aNb << " Parameters (WARNING : Odd Integer Values Interpreted as Entities)\n";
  // Parameter numbers run from 1 to the count, not from 0.
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    // Void is tested first, so a void parameter is never asked for its entity or its text.
    if (aCont->ParamType(i) == Interface_ParamVoid)
      S << "\t[" << i << ":Void]";
    else if (aCont->IsParamEntity(i))
    {
      S << "\t[" << i << ":IGES]=";
      theDumper.PrintDNum(Handle(IGESData_IGESEntity)::DownCast(aCont->ParamEntity(i)), S);
    }
    else
      S << "\t[" << i << "]=" << aCont->ParamValue(i);
    if (i % 5 == 0)
      S << Message_EndLine;
  }
  // Ends the last, incomplete line: with 7 parameters it closes the one holding 6 and 7. With 10,
  // the loop has already ended the line and this adds an empty one.
  S << Message_EndLine;
}
