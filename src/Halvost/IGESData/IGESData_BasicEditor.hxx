// Basic edits of an IGES model, and the tables of IGES units, version flags
// and drafting standards.
//
// Edits: the unit of the global section (SetUnitFlag, SetUnitValue,
// SetUnitName record a pending change, ApplyUnit divides the unit-dependent
// header values by the new unit value); the subordinate switch and use flag
// of every entity from the references between entities (ComputeStatus);
// corrections of entities (AutoCorrect: associativities with entities that
// are not in the model are dropped, then the directory checker of the
// entity's case and its package's own correction apply).  Each unit edit
// works on a copy of the global section and stores it back whole.  Without
// a model nothing is edited and the unit operations answer false.
//
// Units (flag, name, metres): 1 "INCH" 0.0254, 2 "MM" 0.001, 3 (named by the
// unit name) 1.0, 4 "FT" 0.3048, 5 "MI" 1609.27, 6 "M" 1.0, 7 "KM" 1000.0,
// 8 "MIL" 0.0000254, 9 "UM" 0.000001, 10 "CM" 0.01, 11 "UIN" 0.0000000254;
// any other flag has the empty name and the value 0.  Version flags 1 to
// IGESVersionMax and drafting standards 0 to DraftingMax have names; others
// give the empty name.
#ifndef IGESData_BasicEditor_HeaderFile
#define IGESData_BasicEditor_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <IGESData_Protocol.hxx>
#include <IGESData_SpecificLib.hxx>
#include <Interface_GeneralLib.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class IGESData_BasicEditor
{
public:
  DEFINE_STANDARD_ALLOC

  // No protocol, no model.
  Standard_EXPORT IGESData_BasicEditor();
  // Init(theProtocol).
  Standard_EXPORT explicit IGESData_BasicEditor(const Handle(IGESData_Protocol)& theProtocol);
  // Init(theModel, theProtocol).
  Standard_EXPORT IGESData_BasicEditor(const Handle(IGESData_IGESModel)& theModel,
                                       const Handle(IGESData_Protocol)&  theProtocol);
  // A new model from the template "iges", with libraries for theProtocol.
  Standard_EXPORT void Init(const Handle(IGESData_Protocol)& theProtocol);
  Standard_EXPORT void Init(const Handle(IGESData_IGESModel)& theModel, const Handle(IGESData_Protocol)& theProtocol);
  const Handle(IGESData_IGESModel)& Model() const noexcept { return myModel; }

  // Unit flag theFlag (1 to 11) and its name; false (nothing changed) for
  // another flag.
  Standard_EXPORT Standard_Boolean SetUnitFlag(const Standard_Integer theFlag);
  // The unit whose length, in the system's length unit, is theValue.
  Standard_EXPORT Standard_Boolean SetUnitValue(const Standard_Real theValue);
  // The unit named theName ("2HFT" or "FT"); with unit flag 3 only the
  // name changes.
  Standard_EXPORT Standard_Boolean SetUnitName(const Standard_CString theName);
  // Divides the maximum line weight, the resolution and the maximum
  // coordinate by the unit value, when the unit changed since the last
  // application or theEnforce is true.
  Standard_EXPORT void ApplyUnit(const Standard_Boolean theEnforce = Standard_False);

  Standard_EXPORT void ComputeStatus();
  Standard_EXPORT Standard_Boolean AutoCorrect(const Handle(IGESData_IGESEntity)& theEnt);
  // The number of entities that AutoCorrect changed.
  Standard_EXPORT Standard_Integer AutoCorrectModel();

  // The flag of a unit name ("INCH" or "IN" 1, "MM" 2, ... "UIN" 11), 0 for
  // an unknown name; a one-digit Hollerith prefix ("2HMM") is skipped, the
  // comparison is exact.
  Standard_EXPORT static Standard_Integer UnitNameFlag(const Standard_CString theName);
  // The length of unit theFlag in metres, 0 for an unknown flag.
  Standard_EXPORT static Standard_Real UnitFlagValue(const Standard_Integer theFlag);
  // The name of unit theFlag, "" for flag 3 and unknown flags.
  Standard_EXPORT static Standard_CString UnitFlagName(const Standard_Integer theFlag);
  Standard_EXPORT static Standard_CString IGESVersionName(const Standard_Integer theFlag);
  Standard_EXPORT static Standard_Integer IGESVersionMax();
  Standard_EXPORT static Standard_CString DraftingName(const Standard_Integer theFlag);
  Standard_EXPORT static Standard_Integer DraftingMax();

private:
  Standard_Boolean           myUnitChanged = Standard_False;
  Handle(IGESData_Protocol)  myProtocol;
  Handle(IGESData_IGESModel) myModel;
  Interface_GeneralLib       myGLib;
  IGESData_SpecificLib       mySLib;
};

#endif
