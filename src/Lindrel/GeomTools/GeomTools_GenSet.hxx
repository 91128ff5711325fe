// The numbered set of geometries written and read as one section of the
// text format, written once for the three families.  Traits gives:
//   Geometry, Header ("Curves"), WrongHeader (message), Title (progress),
//   DumpTitle (" Curves "), NullAdded (whether Add stores a null handle), Print(G, OS, compact) and
//   Read(IS, G).
// Reading keeps every record at its position: an unreadable record holds a
// placeholder of its own, seen as a null handle.  A record that leaves the
// stream failed ends the section; the geometries read before it are kept.
#ifndef GeomTools_GenSet_HeaderFile
#define GeomTools_GenSet_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressSentry.hxx>
#include <Standard_IStream.hxx>
#include <Standard_OStream.hxx>
#include <TColStd_IndexedMapOfTransient.hxx>

#include <iomanip>
#include <iostream>
#include <string>

template <class Traits>
class GeomTools_GenSet
{
public:
  using Geometry = typename Traits::Geometry;

  GeomTools_GenSet() : myMap(1) {}

  void Clear() { myMap.Clear(); }

  Standard_Integer Add(const Standard_Handle<Geometry>& G)
  {
    if (G.IsNull() && !Traits::NullAdded)
      return 0;
    return myMap.Add(G);
  }

  Standard_Integer Index(const Standard_Handle<Geometry>& G) const
  {
    if (G.IsNull() && !Traits::NullAdded)
      return 0;
    return myMap.FindIndex(G);
  }

  Standard_Integer NbEntries() const { return myMap.Extent(); }

  Standard_Handle<Geometry> Value(const Standard_Integer I) const
  {
    if (I < 1 || I > myMap.Extent())
      return nullptr;
    return Standard_Handle<Geometry>::DownCast(myMap.FindKey(I));
  }

  // The dump form of every entry, a null entry as "Null".
  void Dump(Standard_OStream& OS) const
  {
    const Standard_Integer n = myMap.Extent();
    OS << "\n -------\nDump of " << n << Traits::DumpTitle << "\n -------\n\n";
    for (Standard_Integer i = 1; i <= n; ++i)
    {
      OS << std::setw(4) << i << " : ";
      Traits::Print(Value(i), OS, Standard_False);
    }
  }

  void Write(Standard_OStream& OS) const
  {
    const std::streamsize aPrec = OS.precision(17);
    const Standard_Integer n    = myMap.Extent();
    OS << Traits::Header << " " << n << "\n";
    Message_ProgressSentry aPS(myProgress, Traits::Title, 0, n, 1);
    for (Standard_Integer i = 1; i <= n && aPS.More(); ++i, aPS.Next())
    {
      const Standard_Handle<Geometry> G = Value(i);
      if (G.IsNull())
        OS << "0\n";
      else
        Traits::Print(G, OS, Standard_True);
    }
    OS.precision(aPrec);
  }

  void Read(Standard_IStream& IS)
  {
    std::string aWord;
    IS >> aWord;
    if (aWord != Traits::Header)
    {
      std::cout << Traits::WrongHeader << std::endl;
      IS.setstate(std::ios::failbit);
      return;
    }
    Standard_Integer n = 0;
    IS >> n;
    if (IS.fail() || n < 0)
    {
      IS.setstate(std::ios::failbit);
      return;
    }
    Message_ProgressSentry aPS(myProgress, Traits::Title, 0, n, 1);
    for (Standard_Integer i = 1; i <= n && aPS.More(); ++i, aPS.Next())
    {
      Standard_Handle<Geometry> G;
      Traits::Read(IS, G);
      if (IS.fail())
        return;
      if (G.IsNull())
        myMap.Add(new Standard_Transient()); // a position of its own
      else
        myMap.Add(G);
    }
  }

  void SetProgress(const Handle(Message_ProgressIndicator)& PR) { myProgress = PR; }
  Handle(Message_ProgressIndicator) GetProgress() const { return myProgress; }

private:
  TColStd_IndexedMapOfTransient     myMap;
  Handle(Message_ProgressIndicator) myProgress;
};

#endif
