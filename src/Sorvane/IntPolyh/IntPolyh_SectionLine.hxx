// A section line: the start points chained into one line.  Once
// initialised, the last item of its sequence is a spare default point: the
// line holds NbStartPoints() = GetN() - 1 points, point i (from 0) being
// item i + 1.  A point is appended by writing the spare, then adding a new
// spare with IncrementNbStartPoints.
#ifndef IntPolyh_SectionLine_HeaderFile
#define IntPolyh_SectionLine_HeaderFile

#include <IntPolyh_SeqOfStartPoints.hxx>

class IntPolyh_SectionLine
{
public:
  DEFINE_STANDARD_ALLOC

  IntPolyh_SectionLine() {}
  explicit IntPolyh_SectionLine(const Standard_Integer N) { Init(N); }
  IntPolyh_SectionLine(const IntPolyh_SectionLine& theOther) : mySeqOfSPoints(theOther.mySeqOfSPoints) {}

  ~IntPolyh_SectionLine() { Destroy(); }

  // Adds the spare point to an empty line; the size is not used.
  Standard_EXPORT void Init(const Standard_Integer N);

  Standard_Integer GetN() const noexcept { return mySeqOfSPoints.Length(); }
  Standard_Integer NbStartPoints() const noexcept { return mySeqOfSPoints.Length() - 1; }

  const IntPolyh_StartPoint& Value(const Standard_Integer i) const { return mySeqOfSPoints.Value(i + 1); }
  IntPolyh_StartPoint&       ChangeValue(const Standard_Integer i) { return mySeqOfSPoints.ChangeValue(i + 1); }
  const IntPolyh_StartPoint& operator[](const Standard_Integer i) const { return Value(i); }
  IntPolyh_StartPoint&       operator[](const Standard_Integer i) { return ChangeValue(i); }

  Standard_EXPORT void IncrementNbStartPoints();
  Standard_EXPORT void Prepend(const IntPolyh_StartPoint& theSP);

  Standard_EXPORT const IntPolyh_SectionLine& Copy(const IntPolyh_SectionLine& theOther);
  const IntPolyh_SectionLine&                 operator=(const IntPolyh_SectionLine& theOther)
  {
    return Copy(theOther);
  }

  // Does nothing: the sequence is released with the line.
  void Destroy() noexcept {}

  Standard_EXPORT void Dump() const;

private:
  IntPolyh_SeqOfStartPoints mySeqOfSPoints;
};

#endif
