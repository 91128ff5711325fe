// Sorts a set of boxes once so that the boxes meeting a given box can be
// listed quickly, many times.
//
// Initialize takes an array of boxes (copied: later changes to the array do
// not reach the sorter) and, optionally, the box enclosing the region where
// the queries matter.  Compare(B) lists the indices (those of the array) of
// the stored boxes that are not out of B (Bnd_Box::IsOut, gaps and open
// sides included), in increasing order.  Void boxes are never listed, and
// a void B lists nothing.
//
// Inside, the boxes are spread over a uniform grid of cells covering the
// finite extent of the set (narrowed to the enclosing box when one is
// given); a query visits only the cells its box overlaps and checks each
// candidate exactly.  Boxes that would cover a large part of the grid are
// checked on every query instead.
#ifndef Bnd_BoundSortBox_HeaderFile
#define Bnd_BoundSortBox_HeaderFile

#include <Bnd_Box.hxx>
#include <Bnd_HArray1OfBox.hxx>
#include <TColStd_ListOfInteger.hxx>

#include <vector>

class Bnd_BoundSortBox
{
public:
  DEFINE_STANDARD_ALLOC

  // An empty sorter: Compare lists nothing.
  Standard_EXPORT Bnd_BoundSortBox();

  // Sorts theBoxes for queries within theEnclosing; a null handle gives an
  // empty sorter.
  Standard_EXPORT void Initialize(const Bnd_Box& theEnclosing, const Handle(Bnd_HArray1OfBox)& theBoxes);

  // Sorts theBoxes for queries anywhere.
  Standard_EXPORT void Initialize(const Handle(Bnd_HArray1OfBox)& theBoxes);

  // The indices of the stored boxes that meet theBox, in increasing order.
  // The list belongs to the sorter and is replaced by the next Compare.
  Standard_EXPORT const TColStd_ListOfInteger& Compare(const Bnd_Box& theBox);

private:
  void build(const Bnd_Box* theEnclosing, const Handle(Bnd_HArray1OfBox)& theBoxes);

  // Cell range [theFirst, theLast] of the interval [theLo, theHi] on axis
  // theAxis.
  void cellRange(const int theAxis, const Standard_Real theLo, const Standard_Real theHi, int& theFirst,
                 int& theLast) const;

  std::vector<Bnd_Box>  myBoxes;      // copies, position i is index myLower + i
  Standard_Integer      myLower;
  Standard_Real         myOrigin[3];  // lower corner of the grid
  Standard_Real         myInvStep[3]; // cells per unit length (0 for a single cell)
  int                   myNbCells[3];
  std::vector<int>      myCellStart;  // per cell, start of its positions in myCellItems
  std::vector<int>      myCellItems;  // positions of the boxes, by cell, increasing
  std::vector<int>      myLarge;      // positions of the boxes checked on every query
  std::vector<int>      myNonVoid;    // positions of all non-void boxes, increasing
  std::vector<unsigned> myMarks;      // per position, the last query that saw it
  unsigned              myQuery;
  std::vector<int>      myCandidates;
  // Scratch of build, kept for the next one: the bounds and cell ranges of
  // each box, the gridded positions and the fill positions of the cells.
  std::vector<Standard_Real> myBounds;
  std::vector<int>           myRanges;
  std::vector<int>           myGridded;
  std::vector<int>           myFill;
  TColStd_ListOfInteger myList;
};

#endif
