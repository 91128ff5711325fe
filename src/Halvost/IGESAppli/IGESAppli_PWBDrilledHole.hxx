// The printed-wiring-board drilled hole (IGES type 406, form 26): the drill
// and finish diameters of a hole and its function code (1 to 5, 5001 to
// 9999), after the number of property values (3 in a well-formed entity).
#ifndef IGESAppli_PWBDrilledHole_HeaderFile
#define IGESAppli_PWBDrilledHole_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_PWBDrilledHole, IGESData_IGESEntity)

class IGESAppli_PWBDrilledHole : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_PWBDrilledHole();

  // Stores the four values without test; type 406, form 26.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal,
                            const Standard_Real    theDrillDia,
                            const Standard_Real    theFinishDia,
                            const Standard_Integer theFunctionCode);

  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  Standard_Real    DrillDiameterSize() const noexcept { return myDrillDiameter; }
  Standard_Real    FinishDiameterSize() const noexcept { return myFinishDiameter; }
  Standard_Integer FunctionCode() const noexcept { return myFunctionCode; }

  DEFINE_STANDARD_RTTI(IGESAppli_PWBDrilledHole)

private:
  Standard_Integer myNbPropertyValues = 0;
  Standard_Real    myDrillDiameter    = 0.0;
  Standard_Real    myFinishDiameter   = 0.0;
  Standard_Integer myFunctionCode     = 0;
};

#endif
