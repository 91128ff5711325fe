// Turns one contour of a face, given as model-space curves and as curves
// in the parameter space of the face's surface, into wire data on that
// face, taking each curve from one of its two representations.
//
// Init(tool, entity, face, trsf, uFactor, preference) copies the tool's
// settings and stores the contour's entity, the face that receives the
// parameter curves, the parameter frame handed to every 2D curve transfer
// and the preference: 3 prefers the model-space curves, any other value
// the parameter-space ones.
//
// Transfer is called once per piece of the contour, numbered from 1 (1,
// or a tool without results yet, starts the contour; later numbers
// append).  The model-space curves are counted with composite curves
// unfolded; so are the parameter-space ones, over the whole list.  With
// one representation only, that one makes the piece.  With both and the
// same count, each curve is taken from its model-space edges, which also
// receive the parameter curves on the face; a curve whose model-space
// transfer fails takes its parameter-space edges, and when the two give
// different numbers of edges, the preferred one.  With both and different
// counts, the preferred representation makes the whole piece.  The
// model-space edges are reversed first when asked (each rebuilt on its
// reversed curve, so the piece runs the other way), likewise the
// parameter-space ones in the wire-data form.
//
// ResultWireData is the contour as chosen; the model-space and
// parameter-space parts are kept apart for derived tools.  Check does
// nothing here: a derived tool checks and fixes the contour there.  The
// status flags of Transfer and Check are neither read nor changed here;
// they carry the findings of derived tools.
#ifndef IGESToBRep_IGESBoundary_HeaderFile
#define IGESToBRep_IGESBoundary_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <MMgt_TShared.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf2d.hxx>

class IGESToBRep_TopoCurve;

DEFINE_STANDARD_HANDLE(IGESToBRep_IGESBoundary, MMgt_TShared)

class IGESToBRep_IGESBoundary : public MMgt_TShared
{
public:
  Standard_EXPORT IGESToBRep_IGESBoundary();
  Standard_EXPORT explicit IGESToBRep_IGESBoundary(const IGESToBRep_CurveAndSurface& theCS);

  Standard_EXPORT void Init(const IGESToBRep_CurveAndSurface& theCS, const Handle(IGESData_IGESEntity)& theEntity,
                            const TopoDS_Face& theFace, const gp_Trsf2d& theTrans, const Standard_Real theUFact,
                            const Standard_Integer theFilePreference);

  const Handle(ShapeExtend_WireData)& ResultWireData() const noexcept { return resultWireData; }

  // A contour piece of model-space curves with its parameter curves.
  Standard_EXPORT Standard_Boolean Transfer(Standard_Boolean& theOkCurve, Standard_Boolean& theOkCurve3d,
                                            Standard_Boolean& theOkCurve2d, const Handle(IGESData_IGESEntity)& theCurve3d,
                                            const Standard_Boolean                      theToReverse3d,
                                            const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                            const Standard_Integer                      theNumber);

  // A contour piece of ready model-space edges with its parameter curves.
  Standard_EXPORT Standard_Boolean Transfer(Standard_Boolean& theOkCurve, Standard_Boolean& theOkCurve3d,
                                            Standard_Boolean& theOkCurve2d,
                                            const Handle(ShapeExtend_WireData)&         theCurve3d,
                                            const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                            const Standard_Boolean theToReverse2d, const Standard_Integer theNumber,
                                            Handle(ShapeExtend_WireData)& theLsewd);

  Standard_EXPORT virtual void Check(const Standard_Boolean theResult, const Standard_Boolean theCheckClosure,
                                     const Standard_Boolean theOkCurve3d, const Standard_Boolean theOkCurve2d);

  DEFINE_STANDARD_RTTI(IGESToBRep_IGESBoundary)

protected:
  Standard_EXPORT virtual Standard_Boolean Transfer(
    Standard_Boolean& theOkCurve, Standard_Boolean& theOkCurve3d, Standard_Boolean& theOkCurve2d,
    const Handle(IGESData_IGESEntity)& theCurve3d, const Handle(ShapeExtend_WireData)& theCurves3d,
    const Standard_Boolean theUseSa3d, const Standard_Boolean theToReverse3d,
    const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d, const Standard_Boolean theToReverse2d,
    const Standard_Integer theNumber, Handle(ShapeExtend_WireData)& theLsewd);

  // The wire data reversed in place: the edges in the other order, each
  // rebuilt on its reversed 3D curve and keeping the direction of the
  // reversal, the joints then closed by the wire fixer.
  Standard_EXPORT static void ReverseCurves3d(const Handle(ShapeExtend_WireData)& theSewd);
  // The same on the face with the parameter curves (no joint fixing).
  Standard_EXPORT static void ReverseCurves2d(const Handle(ShapeExtend_WireData)& theSewd, const TopoDS_Face& theFace);

  // The curves of a piece in each representation, composite curves
  // unfolded (the ready edges counted as they stand); the counts go to
  // theLen3d and theLen2d.
  Standard_EXPORT static void UnfoldCurves(const Handle(IGESData_IGESEntity)&          theCurve3d,
                                           const Handle(ShapeExtend_WireData)&         theCurves3d,
                                           const Standard_Boolean                      theUseSa3d,
                                           const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                           Handle(TColStd_HSequenceOfTransient)&       theSeq3d,
                                           Handle(TColStd_HSequenceOfTransient)&       theSeq2d,
                                           Standard_Integer& theLen3d, Standard_Integer& theLen2d);

  // A piece made of its model-space curves only: the transferred (and, when
  // asked, reversed) edges go to theSewd3d and the piece theSewd.
  Standard_EXPORT static void TransferOnly3d(IGESToBRep_TopoCurve& theTC, const Handle(IGESData_IGESEntity)& theCurve3d,
                                             const Handle(ShapeExtend_WireData)& theCurves3d,
                                             const Standard_Boolean theUseSa3d, const Standard_Boolean theToReverse3d,
                                             const Handle(ShapeExtend_WireData)& theSewd3d,
                                             const Handle(ShapeExtend_WireData)& theSewd);

  // A piece made of its parameter-space curves only, on the face.
  Standard_EXPORT void TransferOnly2d(IGESToBRep_TopoCurve& theTC, const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                      const Standard_Boolean theToReverse2d, const Handle(ShapeExtend_WireData)& theSewd2d,
                                      const Handle(ShapeExtend_WireData)& theSewd) const;

  // The curve theCurve of one space (the model space, or the parameter
  // space of the face when theIs3d is false) made into one edge whatever
  // the continuity asked for (a spline is not cut at its corners), reversed
  // when asked as the pieces are; null when the transfer fails, is a bad
  // case, or gives more than one edge.
  Standard_EXPORT Handle(ShapeExtend_WireData) TransferWhole(const IGESToBRep_TopoCurve&        theTC,
                                                             const Handle(Standard_Transient)& theCurve,
                                                             const Standard_Boolean            theIs3d,
                                                             const Standard_Boolean            theToReverse) const;

  IGESToBRep_CurveAndSurface   transferTool;
  Handle(IGESData_IGESEntity)  boundaryEntity;
  Handle(ShapeExtend_WireData) resultWireData;
  Handle(ShapeExtend_WireData) resultWireData3d;
  Handle(ShapeExtend_WireData) resultWireData2d;
  TopoDS_Face                  face;
  gp_Trsf2d                    paramTransform;
  Standard_Real                paramUnitFactor;
  Standard_Integer             curvePreference;
};

#endif
