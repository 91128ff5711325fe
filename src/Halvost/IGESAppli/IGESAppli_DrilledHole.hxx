// The drilled hole (IGES type 406, form 6): the drill and finish diameters
// of a hole through a printed wiring board, whether it is plated and the
// range of layers it passes, after the number of property values (5 in a
// well-formed entity).
#ifndef IGESAppli_DrilledHole_HeaderFile
#define IGESAppli_DrilledHole_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_DrilledHole, IGESData_IGESEntity)

class IGESAppli_DrilledHole : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_DrilledHole();

  // Stores the six values without test; type 406, form 6.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal,
                            const Standard_Real    theDrillDia,
                            const Standard_Real    theFinishDia,
                            const Standard_Integer thePlating,
                            const Standard_Integer theLowerLayer,
                            const Standard_Integer theHigherLayer);

  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  Standard_Real    DrillDiaSize() const noexcept { return myDrillDiaSize; }
  Standard_Real    FinishDiaSize() const noexcept { return myFinishDiaSize; }
  // True when the plating flag is not 0.
  Standard_Boolean IsPlating() const noexcept { return myPlatingFlag != 0; }
  Standard_Integer NbLowerLayer() const noexcept { return myNbLowerLayer; }
  Standard_Integer NbHigherLayer() const noexcept { return myNbHigherLayer; }

  DEFINE_STANDARD_RTTI(IGESAppli_DrilledHole)

private:
  Standard_Integer myNbPropertyValues = 0;
  Standard_Real    myDrillDiaSize     = 0.0;
  Standard_Real    myFinishDiaSize    = 0.0;
  Standard_Integer myPlatingFlag      = 0;
  Standard_Integer myNbLowerLayer     = 0;
  Standard_Integer myNbHigherLayer    = 0;
};

#endif
