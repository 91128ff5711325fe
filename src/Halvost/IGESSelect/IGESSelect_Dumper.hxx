// The session dumper of the IGES session items: it writes the own
// parameters of the IGES selections, dispatches, modifiers and transformers
// into a session file, and rebuilds them from their class name and
// parameters when the file is read back.
//
// Known classes, with what is written (texts or references to items):
//   DispPerSingleView, DispPerDrawing, SelectVisibleStatus,
//   SelectFromSingleView, SelectFromDrawing, SelectSingleViewFrom,
//   SelectDrawingFrom, SelectBypassGroup (level 0), UpdateCreationDate,
//   UpdateLastChange, SetVersion5, AutoCorrect, ComputeStatus,
//   RebuildDrawings, RebuildGroups                      nothing
//   SelectLevelNumber        the level number (an integer parameter item)
//   SelectName               the name (a text item)
//   FloatFormat              "zerosup" or "nozerosup", the main format and,
//                            when there is a range format, that format and
//                            its two bounds written with "%f"
//   SetGlobalParameter       the parameter number ("%d"), the value item
//   ChangeLevelList,
//   ChangeLevelNumber        the old and the new number (integer items)
//   SplineToBSpline          "TryC2" or "Normal"
// Only the exact class is recognised, not a class derived from one of
// them.  Reading compares the class name as a whole, case included, and
// refuses (false, the item left as it was) a class it does not know, too
// few parameters, a float format whose first text starts with neither 'z'
// nor 'n', and a spline conversion whose first text starts with neither
// 'T' nor 'N'.  A reference that is not of the expected kind reads as none.
//
// The IGES work library creates one dumper per process; the framework's
// list of dumpers keeps it.
#ifndef IGESSelect_Dumper_HeaderFile
#define IGESSelect_Dumper_HeaderFile

#include <IFSelect_SessionDumper.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_Dumper, IFSelect_SessionDumper)

class IGESSelect_Dumper : public IFSelect_SessionDumper
{
public:
  Standard_EXPORT IGESSelect_Dumper();

  Standard_EXPORT Standard_Boolean WriteOwn(IFSelect_SessionFile&             theFile,
                                            const Handle(Standard_Transient)& theItem) const override;

  Standard_EXPORT Standard_Boolean ReadOwn(IFSelect_SessionFile&          theFile,
                                           const TCollection_AsciiString& theType,
                                           Handle(Standard_Transient)&    theItem) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_Dumper)
};

#endif
