// Drawing units property (type 406, form 17): the unit of a drawing, given
// by a unit flag and a unit name, after a count of property values (2 in a
// correct entity).
//
// Flags 1 to 11 are the IGES units (1 inch, 2 millimetre, 3 the unit named
// by the unit name, 4 foot, 5 mile, 6 metre, 7 kilometre, 8 mil, 9 micron,
// 10 centimetre, 11 microinch).
#ifndef IGESGraph_DrawingUnits_HeaderFile
#define IGESGraph_DrawingUnits_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_DrawingUnits, IGESData_IGESEntity)

class IGESGraph_DrawingUnits : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_DrawingUnits();

  // theUnit may be null.  Sets type 406, form 17.
  Standard_EXPORT void Init(const Standard_Integer                  theNbProps,
                            const Standard_Integer                  theFlag,
                            const Handle(TCollection_HAsciiString)& theUnit);

  Standard_Integer                        NbPropertyValues() const noexcept { return myNbProps; }
  Standard_Integer                        Flag() const noexcept { return myFlag; }
  const Handle(TCollection_HAsciiString)& Unit() const noexcept { return myUnit; }

  // The unit in metres by the flag; 1 for flag 3 and for any flag outside
  // 1 to 11.  The mile counts 1609.27 m.
  Standard_EXPORT Standard_Real UnitValue() const;

  DEFINE_STANDARD_RTTI(IGESGraph_DrawingUnits)

private:
  Standard_Integer                 myNbProps;
  Standard_Integer                 myFlag;
  Handle(TCollection_HAsciiString) myUnit;
};

#endif
