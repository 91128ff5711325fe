// The static services of the IGES read side.
//
// Init() runs once per process: it sets up the exchange framework's
// shape-processing container (XSAlgo::Init) and installs a default
// IGESToBRep_AlgoContainer.  SetAlgoContainer replaces the container (the
// control subsystem installs its own, whose tool container gives its own
// boundary tool).  AlgoContainer() gives the current container; when none
// is installed yet it runs Init() (and installs a default container if a
// null one was set after it), so the read tools always find a usable
// boundary tool, also when the reader is used on its own.
//
// The predicates classify an entity by the tool that translates it; each
// class test accepts derived classes, and a null entity is never accepted.
//   IsBasicCurve     126, 110, 100, 104, 106, 112
//   IsBasicSurface   128, 114, 190, 192, 194, 196, 198
//   IsTopoCurve      a basic curve, 102, 142, 141, 116, 130
//   IsTopoSurface    a basic surface, 144, 120, 122, 118, 108, 143, 140,
//                    and a single parent (402 form 9) whose parent and
//                    children are all planes (108)
//   IsBRepEntity     510, 514, 186, 502, 504, 508
//   IsCurveAndSurface  any of the last three.
//
// IGESCurveToSequenceOfIGESCurve appends to the sequence (made when null)
// the curve entities of a curve: the members of composite curves,
// recursively, and any other topological curve but a point; it returns the
// length of the sequence.  A composite curve met again among its own
// members (a faulty file) adds nothing there.
//
// TransferPCurve gives toedge the parameter curve that fromedge has on the
// face: its only one when toedge has none there, otherwise a seam pair
// with toedge's own curve (re-parameterised onto fromedge's range; false
// when that failed, the old curve being kept); toedge's range on the face
// becomes fromedge's, and its same-range flag tells whether its 3D curve
// has that range.
//
// ConnectNextPiece appends the next piece of a contour to the chain that
// theAnalyser holds, as ShapeAlgo_AlgoContainer::ConnectNextWire does, but
// a piece that starts where the chain ends (within the analyser's
// precision or the tolerance of either vertex) goes as it is: the pieces
// come in the contour's order and run its way.  A closed piece (a whole
// circle, its two ends on one point) and the piece that closes the loop
// meet the chain at both of their ends, and choosing there by the nearer
// end turns the piece, or the whole loop, on a rounding difference.
//
// WriteShape dumps a shape to the file "Shape_<number>" of the current
// directory, headed by the line "DBRep_DrawableShape", and names the file
// on the standard output.  A file that cannot be opened is skipped.
#ifndef IGESToBRep_HeaderFile
#define IGESToBRep_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESToBRep_AlgoContainer.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

class IGESToBRep
{
public:
  Standard_EXPORT static void Init();
  Standard_EXPORT static void SetAlgoContainer(const Handle(IGESToBRep_AlgoContainer)& theContainer);
  Standard_EXPORT static Handle(IGESToBRep_AlgoContainer) AlgoContainer();

  Standard_EXPORT static Standard_Boolean IsCurveAndSurface(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT static Standard_Boolean IsBasicCurve(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT static Standard_Boolean IsBasicSurface(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT static Standard_Boolean IsTopoCurve(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT static Standard_Boolean IsTopoSurface(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT static Standard_Boolean IsBRepEntity(const Handle(IGESData_IGESEntity)& theStart);

  Standard_EXPORT static Standard_Integer IGESCurveToSequenceOfIGESCurve(
    const Handle(IGESData_IGESEntity)& theCurve, Handle(TColStd_HSequenceOfTransient)& theSequence);

  Standard_EXPORT static Standard_Boolean TransferPCurve(const TopoDS_Edge& theFromEdge, const TopoDS_Edge& theToEdge,
                                                         const TopoDS_Face& theFace);

  Standard_EXPORT static Standard_Boolean ConnectNextPiece(const Handle(ShapeAnalysis_Wire)&   theAnalyser,
                                                           const Handle(ShapeExtend_WireData)& theNext,
                                                           const Standard_Real theMaxTol, Standard_Real& theGap,
                                                           Standard_Boolean& theChainReversed,
                                                           Standard_Boolean& theNextReversed);

  Standard_EXPORT static void WriteShape(const TopoDS_Shape& theShape, const Standard_Integer theNumber);
};

#endif
