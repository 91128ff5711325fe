/*
 * Grows a section line at either end, copies it with its spare and prints its points.
 */
#include <IntPolyh_SectionLine.hxx>

#include <cstdio>

void IntPolyh_SectionLine::Init(const Standard_Integer)
{
  if (mySeqOfSPoints.IsEmpty())
    IncrementNbStartPoints();
}

void IntPolyh_SectionLine::IncrementNbStartPoints()
{
  mySeqOfSPoints.Append(IntPolyh_StartPoint());
}

void IntPolyh_SectionLine::Prepend(const IntPolyh_StartPoint& theSP)
{
  // Needs Init first: in an empty sequence this point would take the spare's place and not be
  // counted.
  mySeqOfSPoints.Prepend(theSP);
}

const IntPolyh_SectionLine& IntPolyh_SectionLine::Copy(const IntPolyh_SectionLine& theOther)
{
  mySeqOfSPoints = theOther.mySeqOfSPoints;
  return *this;
}

void IntPolyh_SectionLine::Dump() const
{
  // An initialised line without points prints 0-> -1.
  std::printf("\n SectionLine 0-> %d", NbStartPoints() - 1);
  for (Standard_Integer i = 0; i < NbStartPoints(); ++i)
    Value(i).Dump(i);
  std::printf("\n");
}
