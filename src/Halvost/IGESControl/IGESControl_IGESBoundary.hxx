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
  // One piece under translation (defined with the translation).
  struct Piece;
  // Which representations translate the piece, and which may be kept.
  struct Choice
  {
    Standard_Boolean isTrans3d  = Standard_True;
    Standard_Boolean isTrans2d  = Standard_True;
    Standard_Boolean isPrefer3d = Standard_True;
    Standard_Boolean isPrefer2d = Standard_True;
  };

  // The representations that make a piece of theLen3d model-space and
  // theLen2d parameter-space curves, by the surface-curve mode and the
  // file's preference.
  Choice ChooseRepresentations(const Standard_Integer theLen3d, const Standard_Integer theLen2d) const;
  // The parameter curve theCurve made into the edges of the face.
  TopoDS_Shape Transfer2d(Piece& thePiece, const Handle(Standard_Transient)& theCurve) const;
  // The piece made of its model-space curves, a spline cut at its corners
  // when the continuity asked for is 1 or more.
  void TransferModelSpaceOnly(Piece& thePiece) const;
  // The piece made curve by curve from both representations.
  void TransferCurveByCurve(Piece& thePiece, const Choice& theChoice) const;
  // Curve theIndex of the piece in both representations, joined to what
  // came before; false when the piece had to be rebuilt whole instead.
  Standard_Boolean TransferCurvePair(Piece& thePiece, const Choice& theChoice, const Standard_Integer theIndex) const;
  // The edges of model-space (parameter-space) curve theIndex; theIsOk
  // false when it gives no shape, theIsBad the curve tool's bad case.
  Handle(ShapeExtend_WireData) ModelSpacePart(Piece& thePiece, const Standard_Integer theIndex,
                                              Standard_Boolean& theIsOk, Standard_Boolean& theIsBad) const;
  Handle(ShapeExtend_WireData) ParameterSpacePart(Piece& thePiece, const Standard_Integer theIndex,
                                                  Standard_Boolean& theIsOk, Standard_Boolean& theIsBad) const;
  // theW3, a model-space spline cut at its corners against the one edge of
  // theW2, replaced by the whole spline fitted to theW2's parameter curve
  // where the two run alike; true when it is.
  Standard_Boolean FitWholeSpline(Piece& thePiece, const Standard_Integer theIndex,
                                  Handle(ShapeExtend_WireData)& theW3, const Handle(ShapeExtend_WireData)& theW2) const;
  // The two parts do not pair: the preferred one is kept, the parameter
  // curves instead of model-space ones that the surface cannot carry.
  void KeepPreferredPart(const Piece& thePiece, const Choice& theChoice, const Handle(ShapeExtend_WireData)& theW3,
                         Standard_Boolean& theIsOk3, Standard_Boolean& theIsOk2) const;
  // The parameter curves of theW2 put on the edges of theW3; theW3, or theW2
  // when an edge needs more than the maximal tolerance and theW3 is given up.
  Handle(ShapeExtend_WireData) PutParameterCurves(Piece& thePiece, const Choice& theChoice,
                                                  const Standard_Boolean              theIsFitted,
                                                  const Handle(ShapeExtend_WireData)& theW3,
                                                  const Handle(ShapeExtend_WireData)& theW2) const;
  // The piece rebuilt as one whole fixed wire of all its curves, of the
  // representation that needs the smaller tolerance.
  void RebuildWhole(Piece& thePiece) const;
  // The piece made the contour's results when it starts the contour.
  void StoreFirstPiece(const Piece& thePiece, const Standard_Integer theNumber);
  // The same, or the piece joined to the results in each form.
  void StoreOrJoin(Piece& thePiece, const Standard_Integer theNumber);

  // Joins thePiece to the end of theTarget within theMaxTol through
  // theAnalyser (reloaded with theTarget); the joints inside the piece are
  // closed first when theFixFirst is true.
  static Standard_Boolean JoinNextPiece(const Handle(ShapeAnalysis_Wire)&   theAnalyser,
                                        const Handle(ShapeExtend_WireData)& theTarget,
                                        const Handle(ShapeExtend_WireData)& thePiece,
                                        const Standard_Boolean theFixFirst, const Standard_Real theMaxTol);
};

#endif
