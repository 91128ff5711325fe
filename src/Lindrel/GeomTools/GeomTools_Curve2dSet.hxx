// A numbered set of 2D curves stored as the "Curve2ds" section of the text
// format; PrintCurve2d and ReadCurve2d write and read one record.
#ifndef GeomTools_Curve2dSet_HeaderFile
#define GeomTools_Curve2dSet_HeaderFile

#include <GeomTools_GenSet.hxx>
#include <Geom2d_Curve.hxx>

// A forward declaration is enough, as the reader is only passed by reference here.
class GeomTools_RecordReader;

class GeomTools_Curve2dSet
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomTools_Curve2dSet();

  void             Clear() { mySet.Clear(); }
  Standard_Integer Add(const Handle(Geom2d_Curve)& C) { return mySet.Add(C); }
  Standard_Integer Index(const Handle(Geom2d_Curve)& C) const { return mySet.Index(C); }
  Handle(Geom2d_Curve) Curve2d(const Standard_Integer I) const { return mySet.Value(I); }

  void Dump(Standard_OStream& OS) const { mySet.Dump(OS); }
  void Write(Standard_OStream& OS) const { mySet.Write(OS); }
  void Read(Standard_IStream& IS) { mySet.Read(IS); }

  void SetProgress(const Handle(Message_ProgressIndicator)& PR) { mySet.SetProgress(PR); }
  Handle(Message_ProgressIndicator) GetProgress() const { return mySet.GetProgress(); }

  // The default is the labelled form, which ReadCurve2d cannot read; pass True to write a record.
  Standard_EXPORT static void PrintCurve2d(const Handle(Geom2d_Curve)& C, Standard_OStream& OS,
                                         const Standard_Boolean compact = Standard_False);
  // C becomes null both for a null record and for one that makes no curve.
  Standard_EXPORT static Standard_IStream& ReadCurve2d(Standard_IStream& IS, Handle(Geom2d_Curve)& C);

  // One record on a reader shared with an enclosing record.
  Standard_EXPORT static Handle(Geom2d_Curve) ReadCurve2d(GeomTools_RecordReader& R);

  // What mySet needs to know about 2D curves. It must stay ahead of mySet, whose type is
  // instantiated with it.
  struct Traits
  {
    using Geometry                                  = Geom2d_Curve;
    static constexpr const char*      Header        = "Curve2ds";
    static constexpr const char*      WrongHeader   = "Not a Curve2d table";
    static constexpr const char*      Title         = "2D Curves";
    static constexpr const char*      DumpTitle     = " Curve2ds ";
    static constexpr Standard_Boolean NullAdded     = Standard_True;
    static void Print(const Handle(Geom2d_Curve)& C, Standard_OStream& OS, const Standard_Boolean compact)
    {
      PrintCurve2d(C, OS, compact);
    }
    // Uses the stream overload, so each record gets its own reader and only the stream position
    // carries over to the next one.
    static void Read(Standard_IStream& IS, Handle(Geom2d_Curve)& C) { ReadCurve2d(IS, C); }
  };

private:
  // The only state of an instance; the static functions do not touch it, so single records can be
  // printed and read without a set.
  GeomTools_GenSet<Traits> mySet;
};

#endif
