/*
 * Lifts the 2D curve into space and leaves the writing to GeomToIGES_GeomCurve, whose null results
 * pass through unchanged.
 */
#include <Geom2dToIGES_Geom2dCurve.hxx>

#include <GeomAPI.hxx>
#include <GeomToIGES_GeomCurve.hxx>
#include <gp_Pln.hxx>

Handle(IGESData_IGESEntity) Geom2dToIGES_Geom2dCurve::Transfer2dCurve(const Handle(Geom2d_Curve)& theStart,
                                                                      const Standard_Real         theUdeb,
                                                                      const Standard_Real         theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  GeomToIGES_GeomCurve aCurveTool;
  aCurveTool.SetModel(GetModel());
  // Set after the model, so that 1 stands whatever SetModel does with the unit.
  aCurveTool.SetUnit(1.0);
  return aCurveTool.TransferCurve(GeomAPI::To3d(theStart, gp_Pln(0.0, 0.0, 1.0, 0.0)), theUdeb, theUfin);
}
