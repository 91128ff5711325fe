// The result of an interference computation between two discretised
// objects (or one object with itself): section points, section lines and
// tangent zones, numbered from 1.
//
// Never used alone: the interference algorithms derive from it, fill the
// three sequences and set the tolerance.  Insert of two section points
// grows the section lines segment by segment (chaining, closing and joining
// lines by their end points); Insert of a tangent zone merges it into a held
// zone it shares an edge or a point with.
#ifndef Intf_Interference_HeaderFile
#define Intf_Interference_HeaderFile

#include <Intf_SeqOfSectionLine.hxx>
#include <Intf_SeqOfSectionPoint.hxx>
#include <Intf_SeqOfTangentZone.hxx>

class Intf_Interference
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer NbSectionPoints() const noexcept { return mySPoins.Length(); }
  const Intf_SectionPoint& PntValue(const Standard_Integer theIndex) const { return mySPoins.Value(theIndex); }

  Standard_Integer NbSectionLines() const noexcept { return mySLines.Length(); }
  const Intf_SectionLine& LineValue(const Standard_Integer theIndex) const { return mySLines.Value(theIndex); }

  Standard_Integer NbTangentZones() const noexcept { return myTZones.Length(); }
  const Intf_TangentZone& ZoneValue(const Standard_Integer theIndex) const { return myTZones.Value(theIndex); }

  // Merges theZone into a held zone sharing an edge (else a point) with
  // it; false, with nothing changed, when it shares none: the caller then
  // appends it itself.  The merged zone is inserted again the same way
  // (or goes last).
  Standard_EXPORT Standard_Boolean Insert(const Intf_TangentZone& theZone);

  // Adds the section segment [theP1, theP2]: it extends (or closes) the
  // first line ending at one of its points, joining two lines when its other
  // point ends another line; else it starts a new line.
  Standard_EXPORT void Insert(const Intf_SectionPoint& theP1, const Intf_SectionPoint& theP2);

  // Whether some section line, else some tangent zone, holds a point equal
  // to theP; the isolated section points are not searched.
  Standard_EXPORT Standard_Boolean Contains(const Intf_SectionPoint& theP) const;

  // The three lists to the standard output.
  Standard_EXPORT void Dump() const;

protected:
  explicit Intf_Interference(const Standard_Boolean theSelf) noexcept : SelfIntf(theSelf), Tolerance(0.0) {}

  ~Intf_Interference() = default;

  // Sets the self-interference flag and clears every result.
  Standard_EXPORT void SelfInterference(const Standard_Boolean theSelf);

  Intf_SeqOfSectionPoint mySPoins;
  Intf_SeqOfSectionLine  mySLines;
  Intf_SeqOfTangentZone  myTZones;
  Standard_Boolean       SelfIntf;
  Standard_Real          Tolerance;
};

#endif
