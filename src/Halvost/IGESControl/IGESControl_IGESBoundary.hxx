// The boundary tool of the IGES read that sews: each piece of a contour is
// translated curve by curve, joined to what came before within the maximum
// tolerance, its parameter curves put on the model-space edges and made
// same-parameter.  An edge that the fitting leaves further from its
// parameter curve than twice its 3D curve's distance to the surface (plus
// 1e-5) takes instead the projection of its 3D curve on the surface when
// that needs the smaller tolerance: the file's pieces in the two spaces
// need not be cut at the same points.  A model-space spline that the
// continuity asked for cuts at its knots, against one parameter curve
// that runs alike over the same range, is taken whole and fitted to that
// curve, unless the file or the setting prefers the parameter space or the
// two do not agree within the maximum tolerance.  When a joint fails, the piece is rebuilt as one whole
// fixed wire (the model-space or the parameter-space one, whichever has the
// smaller tolerance).  The contour as chosen, and its pure model-space and
// pure parameter-space forms, are kept side by side; Check falls back to a
// closed alternative when the chosen contour does not close.
//
// A piece without any curve in either representation makes nothing: its
// Transfer answers false.  Joining an empty piece always fails.
#ifndef IGESControl_IGESBoundary_HeaderFile
#define IGESControl_IGESBoundary_HeaderFile

#include <IGESToBRep_IGESBoundary.hxx>
#include <ShapeAnalysis_Wire.hxx>

DEFINE_STANDARD_HANDLE(IGESControl_IGESBoundary, IGESToBRep_IGESBoundary)

class IGESControl_IGESBoundary : public IGESToBRep_IGESBoundary
{
public:
  Standard_EXPORT IGESControl_IGESBoundary();
  Standard_EXPORT explicit IGESControl_IGESBoundary(const IGESToBRep_CurveAndSurface& theCS);

  using IGESToBRep_IGESBoundary::Transfer;

  Standard_EXPORT void Check(const Standard_Boolean theResult, const Standard_Boolean theCheckClosure,
                             const Standard_Boolean theOkCurve3d, const Standard_Boolean theOkCurve2d) override;

  DEFINE_STANDARD_RTTI(IGESControl_IGESBoundary)

protected:
  Standard_EXPORT Standard_Boolean Transfer(Standard_Boolean& theOkCurve, Standard_Boolean& theOkCurve3d,
                                            Standard_Boolean& theOkCurve2d,
                                            const Handle(IGESData_IGESEntity)&          theCurve3d,
                                            const Handle(ShapeExtend_WireData)&         theCurves3d,
                                            const Standard_Boolean                      theUseSa3d,
                                            const Standard_Boolean                      theToReverse3d,
                                            const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                            const Standard_Boolean                      theToReverse2d,
                                            const Standard_Integer                      theNumber,
                                            Handle(ShapeExtend_WireData)&               theLsewd) override;


private:
  // Joins thePiece to the end of theTarget within theMaxTol through
  // theAnalyser (reloaded with theTarget); the joints inside the piece are
  // closed first when theFixFirst is true.
  static Standard_Boolean JoinNextPiece(const Handle(ShapeAnalysis_Wire)&   theAnalyser,
                                        const Handle(ShapeExtend_WireData)& theTarget,
                                        const Handle(ShapeExtend_WireData)& thePiece,
                                        const Standard_Boolean theFixFirst, const Standard_Real theMaxTol);
};

#endif
