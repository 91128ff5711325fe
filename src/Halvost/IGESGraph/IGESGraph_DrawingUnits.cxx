/*
 * Stores a property count, a unit flag and a unit name; the conversion to metres uses the flag and
 * does not consult the name.
 */
#include <IGESGraph_DrawingUnits.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_DrawingUnits, IGESData_IGESEntity)

IGESGraph_DrawingUnits::IGESGraph_DrawingUnits() : myNbProps(0), myFlag(0) {}

void IGESGraph_DrawingUnits::Init(const Standard_Integer                  theNbProps,
                                  const Standard_Integer                  theFlag,
                                  const Handle(TCollection_HAsciiString)& theUnit)
{
  myNbProps = theNbProps;
  myFlag    = theFlag;
  myUnit    = theUnit;
  InitTypeAndForm(406, 17);
}

Standard_Real IGESGraph_DrawingUnits::UnitValue() const
{
  // A length times this value is in metres: 12 under flag 1 gives 12 x 0.0254 = 0.3048, the same
  // as 1 under flag 4.
  switch (myFlag)
  {
    case 1: return 0.0254;
    case 2: return 0.001;
    case 4: return 0.3048;
    case 5: return 1609.27;
    case 6: return 1.0;
    case 7: return 1000.0;
    case 8: return 2.54e-5;
    case 9: return 1.0e-6;
    case 10: return 0.01;
    case 11: return 2.54e-8;
    default: return 1.0;
  }
}
