// A numbered set of 3D curves stored as the "Curves" section of the text
// format; PrintCurve and ReadCurve write and read one record.
#ifndef GeomTools_CurveSet_HeaderFile
#define GeomTools_CurveSet_HeaderFile

#include <GeomTools_GenSet.hxx>
#include <Geom_Curve.hxx>

// A forward declaration is enough, since the reader is only passed by reference here.
class GeomTools_RecordReader;

class GeomTools_CurveSet
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomTools_CurveSet();

  void             Clear() { mySet.Clear(); }
  // Returns the index, counted from 1. The same handle added twice keeps its first index, and a
  // null handle is not stored and gives 0.
  Standard_Integer Add(const Handle(Geom_Curve)& C) { return mySet.Add(C); }
  Standard_Integer Index(const Handle(Geom_Curve)& C) const { return mySet.Index(C); }
  // Null for an index outside the set, and also for the placeholder of an unreadable record.
  Handle(Geom_Curve) Curve(const Standard_Integer I) const { return mySet.Value(I); }

  void Dump(Standard_OStream& OS) const { mySet.Dump(OS); }
  void Write(Standard_OStream& OS) const { mySet.Write(OS); }
  // Appends without clearing: with 3 curves already present, the first record read becomes number
  // 4.
  void Read(Standard_IStream& IS) { mySet.Read(IS); }

  void SetProgress(const Handle(Message_ProgressIndicator)& PR) { mySet.SetProgress(PR); }
  Handle(Message_ProgressIndicator) GetProgress() const { return mySet.GetProgress(); }

  Standard_EXPORT static void PrintCurve(const Handle(Geom_Curve)& C, Standard_OStream& OS,
                                         const Standard_Boolean compact = Standard_False);
  Standard_EXPORT static Standard_IStream& ReadCurve(Standard_IStream& IS, Handle(Geom_Curve)& C);

  // One record on a reader shared with an enclosing record.
  Standard_EXPORT static Handle(Geom_Curve) ReadCurve(GeomTools_RecordReader& R);

  // Compile-time description of curves for GeomTools_GenSet, which calls Print and Read for each
  // entry.
  struct Traits
  {
    using Geometry                                  = Geom_Curve;
    // Write emits this word and Read demands it, so changing it makes existing text unreadable.
    static constexpr const char*      Header        = "Curves";
    static constexpr const char*      WrongHeader   = "Not a Curve table";
    static constexpr const char*      Title         = "3D Curves";
    static constexpr const char*      DumpTitle     = " Curves ";
    static constexpr Standard_Boolean NullAdded     = Standard_False;
    static void Print(const Handle(Geom_Curve)& C, Standard_OStream& OS, const Standard_Boolean compact)
    {
      PrintCurve(C, OS, compact);
    }
    // Each record gets a fresh reader, so nesting depth does not carry over between entries.
    static void Read(Standard_IStream& IS, Handle(Geom_Curve)& C) { ReadCurve(IS, C); }
  };

private:
  GeomTools_GenSet<Traits> mySet;
};

#endif
