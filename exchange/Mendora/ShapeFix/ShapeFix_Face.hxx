// Heals the loops of one face, in place (the face's wires are replaced in
// the face itself, so every shape holding the face sees the change).
//
// FixSeams gives each seam of each wire its second parameter curve
// (ShapeFix_Wire::FixSeams).
//
// FixDegeneratedCurves gives each degenerated edge of each wire that has no
// parameter curve its segment along the pole between the curves about it
// (ShapeFix_Wire::FixDegeneratedCurves), once the seams are made; a wire
// whose edge of no length at a pole took a degenerated copy there is
// replaced by the one with the copy.
//
// FixPoleSteps closes each loop that goes round the surface once by a step
// at a pole with a degenerated edge there (ShapeFix_Wire::FixPoleStep: the
// two uses of a seam to the apex of a cone, one period apart), the wire
// replaced by the one with that edge.
//
// FixPeriods closes the loops stepping by whole periods of a closed
// surface (ShapeFix_Wire::FixPeriods: an edge a period away from its
// neighbours is moved back beside them).  Before, when the loops that go
// round the surface add up to one turn and the side of the surface they
// leave open is no pole (larger than twice the face's largest vertex
// tolerance), a pole edge of such a loop that runs round the wrong half is
// made to run the other way (ShapeFix_Wire::FixPoleRound).
//
// FixOrientation makes the loops run as the rest of the kernel expects on
// the face taken forward: the outer loop counter-clockwise in the surface's
// parameter space (its signed area, taken from the parameter curves,
// positive), each hole clockwise.  Each loop is sampled along its parameter
// curves into a polygon; the outer loop is the one whose polygon holds a
// point of every other loop, whatever the order of the wires.  A wire
// running the wrong way is replaced by its reverse (the edges in the other
// order, each reversed, the two curves of a seam exchanged, see
// ShapeExtend_WireData::Reverse).
//
// In the shell mode the face's orientation is the one its shell gives it,
// and each edge's orientation as seen from the shell is to be kept: when the
// outer loop runs clockwise every wire is reversed and the face is turned
// (Face() is then the reversed face, for the caller to put in its shell in
// place of the old one); a hole that runs the outer loop's way is left, with
// a failure.
//
// A band round a closed direction of the surface (periodic, or closed over
// its bounds: a band round a cylinder bounded by two circles) has two loops
// that each end one period away from their start, neither inside the
// other: the sense comes from that direction, the face lying on the left
// of each.  Round a closed u the loop of lower v runs towards +u and the
// other towards -u; round a closed v the loop of higher u runs towards +v
// and the other towards -v.  The band's other loops are holes.
//
// The loops cannot be told apart (nothing is changed, FAIL1; Reason() says
// why) when a loop is not closed in the parameter space other than by one
// period of a closed direction, goes round it without a partner at
// another level, has no area, when no loop holds all the others or one
// encloses as much as the outer one (equal loops), or, in the shell mode,
// when a hole runs the outer loop's way (the two loops of a band one way
// round it).  An
// edge without a parameter curve leaves the face alone (FAIL2).
//
// Perform does FixSeams, FixDegeneratedCurves, FixPoleSteps, FixPeriods, then
// FixOrientation.
//
// Status(DONE1): a wire was reversed; DONE2: the face was turned; DONE3: a
// seam was made; DONE4: curves were moved by periods; DONE5: a loop was
// closed at a pole.  NbReversed counts
// the reversed wires.
#ifndef ShapeFix_Face_HeaderFile
#define ShapeFix_Face_HeaderFile

#include <ShapeExtend.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_XY.hxx>

#include <string>
#include <vector>

DEFINE_STANDARD_HANDLE(ShapeFix_Face, MMgt_TShared)

class ShapeFix_Face : public MMgt_TShared
{
public:
  Standard_EXPORT ShapeFix_Face();
  Standard_EXPORT explicit ShapeFix_Face(const TopoDS_Face& theFace);

  Standard_EXPORT void Init(const TopoDS_Face& theFace);
  const TopoDS_Face& Face() const noexcept { return myFace; }
  void SetPrecision(const Standard_Real thePrec) noexcept { myPrecision = thePrec; }
  Standard_Real Precision() const noexcept { return myPrecision; }
  // Whether the face belongs to a shell whose orientations are to be kept;
  // off by default.
  Standard_Boolean& ShellMode() noexcept { return myShellMode; }

  Standard_EXPORT Standard_Boolean FixSeams();
  Standard_EXPORT Standard_Boolean FixDegeneratedCurves();
  Standard_EXPORT Standard_Boolean FixPoleSteps();
  Standard_EXPORT Standard_Boolean FixPeriods();
  Standard_EXPORT Standard_Boolean FixOrientation();
  Standard_EXPORT Standard_Boolean Perform();

  Standard_Boolean Status(const ShapeExtend_Status theStatus) const
  {
    return ShapeExtend::DecodeStatus(myStatus, theStatus);
  }
  Standard_Integer NbReversed() const noexcept { return myNbReversed; }
  // Why the loops could not be told apart (empty otherwise).
  const std::string& Reason() const noexcept { return myReason; }

  // The signed area enclosed by theWire in the parameter space of theFace
  // taken forward, from its parameter curves sampled theNbSamples times
  // each (lines: at their ends); theGap receives the distance between the
  // loop's last and first points, and the joints' gaps added.  False when
  // an edge has no parameter curve.
  Standard_EXPORT static Standard_Boolean LoopArea(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                                   Standard_Real& theArea, Standard_Real& theGap,
                                                   const Standard_Integer theNbSamples = 24);

  DEFINE_STANDARD_RTTI(ShapeFix_Face)

private:
  // The loop polygon of theWire appended to myPoints.
  Standard_Boolean sampleLoop(const TopoDS_Wire& theWire, const TopoDS_Face& theFace);
  void             fail(const char* theReason);

  TopoDS_Face        myFace;
  Standard_Real      myPrecision;
  Standard_Boolean   myShellMode = Standard_False;
  Standard_Integer   myStatus    = 0;
  Standard_Integer   myNbReversed = 0;
  std::string        myReason;
  std::vector<gp_XY> myPoints; // the loop polygons, one after the other
  std::vector<std::size_t> myStarts;
  std::vector<Standard_Real> myGaps;
};

#endif
