// Turns IGES surface entities into faces (or shells of faces), and gives
// with the face of a surface the parameter frame that carries the
// surface's IGES parameter-space curves onto the face.
//
// Minimal for now: the surface kinds are not translated yet.  A null
// entity gives fail "IGES_1005"; an entity whose shape is already bound
// in the transfer process gives that shape; any other gives a null shape.
// ParamSurface gives the face (or the only face of a shell) of
// TransferTopoSurface with the caller's transformation and a U factor of
// 1; a null shape gives fail "IGES_1005", a shell of several faces warning
// "IGES_1156" and the shell itself, the frame left untouched.
#ifndef IGESToBRep_TopoSurface_HeaderFile
#define IGESToBRep_TopoSurface_HeaderFile

#include <IGESToBRep_CurveAndSurface.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf2d.hxx>

class IGESToBRep_TopoSurface : public IGESToBRep_CurveAndSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESToBRep_TopoSurface();
  Standard_EXPORT explicit IGESToBRep_TopoSurface(const IGESToBRep_CurveAndSurface& theCS);
  Standard_EXPORT IGESToBRep_TopoSurface(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                         const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                         const Standard_Boolean theModeApprox, const Standard_Boolean theOptimized);

  Standard_EXPORT TopoDS_Shape TransferTopoSurface(const Handle(IGESData_IGESEntity)& theStart);

  Standard_EXPORT TopoDS_Shape ParamSurface(const Handle(IGESData_IGESEntity)& theStart, gp_Trsf2d& theTrans,
                                            Standard_Real& theUFact);

private:
  Standard_Real mySweepLength;
};

#endif
