#include "shell/ordnerregel.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "shell/klassenliste.h"
#include "shell/protokolldatei.h"

#include <QFile>
#include <QHash>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <numeric>
#include <unistd.h>

namespace klassenliste {

namespace {

// What Windows refuses in a file or folder name; a share refuses it too, or shows it under another name.
bool verboten(QChar c)
{
    return c.unicode() < 0x20 || QStringView(u":\"*?<>|\\/").contains(c);
}

// The folder name of a line: its first 8 characters as the line stands, the number taken for the name's start
// where blanks stand before it, as such folders have always been named; with `ersetzen` every character of it
// another PC could not use as a blank.
QString ordnerAus(const QString& zeile, bool ersetzen)
{
    const Teile t = teilen(zeile, false);
    const QString name = zeile.mid(t.name);
    QString ordner;
    if (ersetzen) {
        ordner = (t.nummer.isEmpty() ? name : t.nummer + u' ' + name).left(8);
        // Half of a pair (one cut at the 8th character, or a damaged line) has no spelling on disk: a blank too.
        const QString ganz = ordner;
        for (int i = 0; i < ordner.size(); ++i) {
            const QChar c = ganz.at(i);
            const bool halb = (c.isHighSurrogate() && (i + 1 == ganz.size() || !ganz.at(i + 1).isLowSurrogate()))
                || (c.isLowSurrogate() && (i == 0 || !ganz.at(i - 1).isHighSurrogate()));
            if (verboten(c) || halb) ordner[i] = u' ';
        }
    } else {
        // As typed, the tab or the blanks after the number too ("06\tAnnab").
        ordner = (t.nummer.isEmpty() ? name : zeile).left(8);
    }
    while (ordner.endsWith(u' ') || ordner.endsWith(u'.'))
        ordner.chop(1);
    return ordner;
}

// Folders are one where their names differ in letter case only: on a share, and wherever the layer finds a path.
QString schluessel(const QString& ordner)
{
    return ordner.toLower();
}

} // namespace

QString protokollform(const QString& name)
{
    return cp1252::decode(cp1252::encode(name.left(32))).trimmed();
}

QString ordnername(const QString& zeile)
{
    return ordnerAus(zeile, true);
}

QString protokollname(const QStringList& ersteZeilen)
{
    static const QString kKopf = QStringLiteral("Leistungsprotokoll für ");
    if (ersteZeilen.size() > 1 && ersteZeilen.at(1).startsWith(kKopf)) return ersteZeilen.at(1).mid(kKopf.size());
    // An analysis's first line: the name in 37 characters, then the date.
    return ersteZeilen.isEmpty() ? QString() : ersteZeilen.at(0).left(37).trimmed();
}

int nameVermerken(const QString& ordnerpfad, const QString& name)
{
    return files::replaceWhole(
        files::resolve(ordnerpfad + u'/' + QLatin1String(kNamensdatei)), cp1252::encodeLine(name) + "\r\n");
}

bool gleicherName(const QString& protokoll, const QString& name)
{
    return !protokoll.isEmpty() && protokollform(protokoll) == protokollform(name);
}

// ---- What is known of the list's folder ----

struct Ordnerlage::Stand {
    std::shared_ptr<Quelle> quelle;
    bool gelistet = false;
    QSet<QString> vorhanden;
    QHash<QString, Fund> gelesen;
    int wieOft = 0;

    const QSet<QString>& vorhandenAlle()
    {
        if (!gelistet) {
            gelistet = true;
            if (quelle)
                for (const QString& o : quelle->auflisten())
                    vorhanden.insert(schluessel(o));
        }
        return vorhanden;
    }
};

Ordnerlage::Funde::Funde(const QHash<QString, QString>& namen)
{
    for (auto it = namen.begin(); it != namen.end(); ++it)
        je.insert(it.key(), { *it });
}

Ordnerlage::Ordnerlage()
    : m(std::make_shared<Stand>())
{
}

Ordnerlage::Ordnerlage(const QSet<QString>& vorhanden)
    : Ordnerlage()
{
    m->gelistet = true;
    for (const QString& o : vorhanden)
        m->vorhanden.insert(schluessel(o));
}

Ordnerlage::Ordnerlage(const QHash<QString, QString>& traegt)
    : Ordnerlage()
{
    m->gelistet = true;
    for (auto it = traegt.begin(); it != traegt.end(); ++it) {
        m->vorhanden.insert(schluessel(it.key()));
        m->gelesen.insert(schluessel(it.key()), { it.value() });
    }
}

Ordnerlage::Ordnerlage(std::shared_ptr<Quelle> quelle, const Funde& gefunden)
    : Ordnerlage()
{
    m->quelle = std::move(quelle);
    for (auto it = gefunden.je.begin(); it != gefunden.je.end(); ++it)
        m->gelesen.insert(schluessel(it.key()), *it);
}

const QSet<QString>& Ordnerlage::vorhanden() const
{
    return m->vorhandenAlle();
}

bool Ordnerlage::da(const QString& ordner) const
{
    return m->vorhandenAlle().contains(schluessel(ordner));
}

Ordnerlage::Fund Ordnerlage::fund(const QString& ordner) const
{
    const QString s = schluessel(ordner);
    if (!m->vorhandenAlle().contains(s)) return {};
    const auto it = m->gelesen.constFind(s);
    if (it != m->gelesen.cend()) return *it;
    Fund f;
    if (m->quelle) {
        f = m->quelle->traegt(ordner);
        ++m->wieOft;
    }
    m->gelesen.insert(s, f);
    return f;
}

QString Ordnerlage::traegt(const QString& ordner) const
{
    return fund(ordner).name;
}

bool Ordnerlage::leer(const QString& ordner) const
{
    const Fund f = fund(ordner);
    return f.name.isEmpty() && !f.unlesbar;
}

bool Ordnerlage::vermerkt(const QString& ordner) const
{
    return fund(ordner).vermerkt;
}

bool Ordnerlage::unlesbar(const QString& ordner) const
{
    return fund(ordner).unlesbar;
}

Ordnerlage::Funde Ordnerlage::gefunden() const
{
    Funde funde;
    for (auto it = m->gelesen.cbegin(); it != m->gelesen.cend(); ++it)
        if (!it->name.isEmpty()) funde.je.insert(it.key(), *it);
    return funde;
}

bool Ordnerlage::bekannt(const QString& ordner) const
{
    return !m->gelesen.value(schluessel(ordner)).name.isEmpty();
}

Ordnerlage Ordnerlage::kopie() const
{
    // Listed first, so that the copy and this one share what the listing found rather than each listing anew.
    m->vorhandenAlle();
    Ordnerlage danach;
    *danach.m = *m;
    return danach;
}

Ordnerlage Ordnerlage::mitName(const QString& ordner, const QString& name) const
{
    Ordnerlage danach = kopie();
    danach.m->gelesen.insert(schluessel(ordner), { name, true });
    return danach;
}

Ordnerlage Ordnerlage::ohne(const std::function<bool(const QString&)>& welche) const
{
    Ordnerlage danach = kopie();
    for (auto it = danach.m->gelesen.begin(); it != danach.m->gelesen.end();)
        it = welche(it.key()) ? danach.m->gelesen.erase(it) : std::next(it);
    return danach;
}

int Ordnerlage::gelesen() const
{
    return m->wieOft;
}

QString Ordnerlage::pfad(const QString& ordner) const
{
    if (!m->quelle) return {};
    m->vorhandenAlle(); // the listing tells how the folders there are spelled
    return m->quelle->pfad(ordner);
}

std::optional<QStringList> Ordnerlage::inhalt(const QString& ordner) const
{
    return m->quelle ? m->quelle->inhalt(ordner) : std::nullopt;
}

namespace {

// A list's folder on disk.
class Platte final : public Ordnerlage::Quelle {
public:
    Platte(QString pfad, const QStringList* gelistet)
        : m_pfad(std::move(pfad))
    {
        if (gelistet) m_gelistet = *gelistet;
    }

    QStringList auflisten() override
    {
        int err = 0;
        const QStringList namen = m_gelistet ? *m_gelistet : files::listEntries(m_pfad, err);
        for (const QString& n : namen)
            m_echt.insert(schluessel(n), n);
        return namen;
    }

    // A folder is known by the name the administration noted in it where a name was corrected, else by its first
    // protocol, in an order every PC sees alike: protocols are only ever added, so its first stays its first. Only
    // the first two lines of one file are read.
    Ordnerlage::Fund traegt(const QString& ordner) override
    {
        const QString ordnerpfad = pfad(ordner);
        int err = 0;
        const QStringList namen = files::listEntries(ordnerpfad, err);
        if (err != 0) return { {}, false, err != ENOENT };
        m_inhalte.insert(schluessel(ordner), namen);
        QStringList protokolle;
        QString vermerk;
        for (const QString& n : namen) {
            if (n.compare(QLatin1String(kNamensdatei), Qt::CaseInsensitive) == 0) vermerk = n;
            if (protokoll::istProtokollname(n)) protokolle << n;
        }
        std::sort(protokolle.begin(), protokolle.end(), [](const QString& a, const QString& b) {
            const int vergleich = a.compare(b, Qt::CaseInsensitive);
            return vergleich < 0 || (vergleich == 0 && a < b);
        });
        if (!vermerk.isEmpty()) {
            const std::optional<QStringList> zeilen = anfang(ordnerpfad + u'/' + vermerk);
            if (!zeilen) return { {}, false, true };
            const QString name = zeilen->value(0).trimmed();
            if (!name.isEmpty()) return { name, true };
        }
        for (const QString& erster : protokolle) {
            const std::optional<QStringList> zeilen = anfang(ordnerpfad + u'/' + erster);
            // A PC that lost power while saving leaves the file empty: it names no one.
            if (zeilen && zeilen->isEmpty()) continue;
            const QString name = zeilen ? protokollname(*zeilen) : QString();
            return { name, false, name.isEmpty() };
        }
        return {};
    }

    QString pfad(const QString& ordner) override { return m_pfad + u'/' + m_echt.value(schluessel(ordner), ordner); }

    // Given once: a protocol saved since makes a listing out of date.
    std::optional<QStringList> inhalt(const QString& ordner) override
    {
        const auto it = m_inhalte.find(schluessel(ordner));
        if (it == m_inhalte.end()) return std::nullopt;
        const QStringList namen = *it;
        m_inhalte.erase(it);
        return namen;
    }

private:
    // The first two lines of the file (none of an empty one); nothing where it cannot be read.
    static std::optional<QStringList> anfang(const QString& datei)
    {
        QByteArray bytes;
        // A share may answer for a moment as another PC writes beside it: waited out by the layer, never taken for a
        // stranger's.
        if (files::readShared(datei, bytes) != 0) return std::nullopt;
        return cp1252::decodeLines(bytes).lines.mid(0, 2);
    }

    QString m_pfad;
    std::optional<QStringList> m_gelistet;
    QHash<QString, QString> m_echt;
    QHash<QString, QStringList> m_inhalte;
};

} // namespace

Ordnerlage ordnerlageIn(const QString& pfad, const QStringList* gelistet, const Ordnerlage::Funde& gefunden)
{
    return Ordnerlage(std::make_shared<Platte>(pfad, gelistet), gefunden);
}

Ordnerlage ordnerlage(const QString& datpfad, const QString& liste, const Ordnerlage::Funde& gefunden)
{
    if (!files::isSafeName(liste)) return {};
    return ordnerlageIn(files::resolve(datpfad + QStringLiteral("Klassen/") + liste), nullptr, gefunden);
}

Ordnerlage Ordnerblick::lage(const QString& datpfad, const QString& liste, const QStringList& schueler)
{
    const QString wo = datpfad + u'\n' + liste;
    if (m_gilt && wo == m_wo && schueler == m_fuer) return m_lage;
    // Lines changed by another hand: a name corrected in the administration on another PC was noted in his folder
    // with it, and a line typed anew may be of the same name as one it knew. Every folder is looked at anew, each
    // when the rule asks for it.
    uebernehmen(datpfad, liste, ordnerlage(datpfad, liste), schueler);
    return m_lage;
}

void Ordnerblick::uebernehmen(
    const QString& datpfad, const QString& liste, const Ordnerlage& lage, const QStringList& schueler)
{
    m_wo = datpfad + u'\n' + liste;
    m_lage = lage;
    m_fuer = schueler;
    m_gilt = true;
}

void Ordnerblick::gilt(const QStringList& schueler)
{
    if (m_gilt) m_fuer = schueler;
}

bool Ordnerblick::auffrischen(const QString& datpfad, const QString& liste)
{
    if (!m_gilt || m_wo != datpfad + u'\n' + liste || !files::isSafeName(liste)) return false;
    const QString pfad = files::resolve(datpfad + QStringLiteral("Klassen/") + liste);
    int err = 0;
    const QStringList gelistet = files::listEntries(pfad, err);
    if (err != 0 && err != ENOENT) return false;
    QSet<QString> jetzt;
    for (const QString& o : gelistet)
        jetzt.insert(schluessel(o));
    if (jetzt == m_lage.vorhanden()) return false;
    m_lage = ordnerlageIn(pfad, &gelistet, m_lage.gefunden());
    return true;
}

std::optional<QStringList> Ordnerblick::inhalt(const QString& ordner) const
{
    return m_gilt ? m_lage.inhalt(ordner) : std::nullopt;
}

void Ordnerblick::vergessen()
{
    m_gilt = false;
    m_lage = {};
    m_fuer.clear();
}

// ---- The rule ----

QString zeilenordner(const QString& zeile, const Ordnerlage& lage)
{
    const QString ordner = ordnername(zeile);
    // A folder made under the name as typed, before such characters became blanks, stays its pupil's.
    const QString alt = ordnerAus(zeile, false);
    return alt != ordner && lage.da(alt) ? alt : ordner;
}

bool nachSeinemNamen(Grund grund)
{
    return grund == Grund::nachNummer || grund == Grund::namensgleich || grund == Grund::nachName;
}

bool kannNennen(const QString& zeile, const QString& ordner)
{
    const QString o = schluessel(ordner);
    if (schluessel(ordnername(zeile)) == o || schluessel(ordnerAus(zeile, false)) == o) return true;
    int d = 0;
    while (d < o.size() && d < 4 && o.at(d) >= u'0' && o.at(d) <= u'9')
        ++d;
    return d >= 1 && d <= 3 && (d == o.size() || o.at(d) == u' ')
        && schluessel(ordnername(o.left(d) + u' ' + name(zeile))) == o;
}

namespace {

// A pupil's line as the rule sees it.
struct Zeile {
    QString name;
    QString ordner; // the folder his line names
    QString ordnerSchluessel;
    // The folder his name alone names, as before a number was typed in front of it.
    QString nurName;
    // The first letters after a number of 1, 2 or 3 digits, as folders of that shape are named, in small letters.
    QString stamm[4];
    bool mitNummer = false;
    int geschrieben = 0;
    int bekanntAls = 0;
};

// A folder's number, where its name begins with 1 to 3 digits and a blank: how many digits, and their value.
struct Ordnernummer {
    int ziffern = 0;
    int wert = 0;
};
Ordnernummer nummerVon(const QString& ordner)
{
    int i = 0;
    while (i < ordner.size() && i < 4 && ordner.at(i) >= u'0' && ordner.at(i) <= u'9')
        ++i;
    // A name of digits alone is the folder of a line whose name holds only what a folder name cannot ("05 ***").
    if (i == 0 || i > 3 || (i < ordner.size() && ordner.at(i) != u' ')) return {};
    return { i, ordner.left(i).toInt() };
}

// What the rows have given the lines looked at together so far.
struct Vergabe {
    QVector<int> zeilen;
    QHash<int, QSet<QString>> kand; // line -> the folders on disk he could name
    QStringList sortiert; // all of them: a folder without a number first, then by number
    QHash<int, QString> ordner; // line -> folder key
    QHash<int, Grund> grund; // line -> the row that gave it
    QHash<QString, int> belegt; // folder key -> line

    void geben(int i, const QString& o, Grund g)
    {
        ordner.insert(i, o);
        grund.insert(i, g);
        belegt.insert(o, i);
    }
};

class Regel {
public:
    Regel(const QStringList& schueler, const Ordnerlage& lage)
        : m_lage(lage)
        , m_n(int(schueler.size()))
        , m_z(m_n)
        , m_erg(m_n)
        , m_fertig(m_n, false)
    {
        ordnerNummernLesen();
        for (int i = 0; i < m_n; ++i)
            zeileLesen(i, schueler.at(i));
        vorratAnlegen();
        gruppieren();
    }

    // The lines looked at together with `i`, in their order.
    const QVector<int>& gruppe(int i) const { return m_gruppen.at(m_gruppeVon.at(i)); }

    const Schuelerordner& von(int i)
    {
        if (!m_fertig.at(i)) auswerten(m_gruppeVon.at(i));
        return m_erg.at(i);
    }

private:
    // The folders on disk by their number, and by the first letters after it.
    void ordnerNummernLesen()
    {
        for (const QString& o : m_lage.vorhanden()) {
            const Ordnernummer nr = nummerVon(o);
            if (nr.ziffern > 0) m_nachStamm[nr.ziffern][o.mid(nr.ziffern + 1)] << o;
            if (nr.ziffern > 0 && nr.wert >= 1 && nr.wert <= kMaxNummer) {
                m_plattenNummern[nr.wert] << o;
                m_hoechste = std::max(m_hoechste, nr.wert);
            }
        }
    }

    void zeileLesen(int i, const QString& text)
    {
        Zeile& z = m_z[i];
        z.name = klassenliste::name(text);
        z.ordner = klassenliste::zeilenordner(text, m_lage);
        z.ordnerSchluessel = schluessel(z.ordner);
        z.nurName = schluessel(klassenliste::zeilenordner(z.name, m_lage));
        for (int d = 1; d <= 3; ++d) {
            const QString form = ordnername(QString(d, u'0') + u' ' + z.name);
            z.stamm[d] = schluessel(form.mid(d + 1));
        }
        z.geschrieben = nummer(text);
        // A number the administration could have written: one of more digits ("2024 Klasse 3a") names a folder
        // of digits that tells no child from another.
        z.mitNummer = z.geschrieben >= 1 && z.geschrieben <= kMaxNummer;
        z.bekanntAls = klassenliste::bekanntAls(text, i + 1);
        if (z.mitNummer) ++m_geschriebenMit[z.geschrieben];
        ++m_bekanntAls[z.bekanntAls];
        m_hoechste = std::max({ m_hoechste, z.bekanntAls, z.geschrieben <= kMaxNummer ? z.geschrieben : 0 });
        m_namen.insert(protokollform(z.name));
    }

    // The folders on disk the line `i` could name: his own, and those of his first letters after a number.
    QSet<QString> kandidaten(int i) const
    {
        const Zeile& z = m_z.at(i);
        QSet<QString> k;
        if (m_lage.da(z.ordner)) k.insert(z.ordnerSchluessel);
        // A line a number was typed in front of finds the folder he had without it.
        if (z.mitNummer && m_lage.da(z.nurName)) k.insert(z.nurName);
        for (int d = 1; d <= 3; ++d)
            for (const QString& o : m_nachStamm[d].value(z.stamm[d]))
                k.insert(o);
        return k;
    }

    // Lines whose folders could meet: the same first letters (a fresh folder of one could be the other's), or a
    // folder both could name.
    void gruppieren()
    {
        QVector<int> wurzel(m_n);
        std::iota(wurzel.begin(), wurzel.end(), 0);
        const auto finden = [&](int i) {
            while (wurzel[i] != i)
                i = wurzel[i] = wurzel[wurzel[i]];
            return i;
        };
        QHash<QString, int> erster;
        const auto verbinden = [&](const QString& merkmal, int i) {
            const auto it = erster.constFind(merkmal);
            if (it == erster.cend())
                erster.insert(merkmal, i);
            else
                wurzel[finden(i)] = finden(*it);
        };
        for (int i = 0; i < m_n; ++i) {
            verbinden(u's' + m_z.at(i).stamm[2], i);
            // A folder his line names that has the shape of a fresh one ("02*Lena Meier" names `02 Lena`).
            if (nummerVon(m_z.at(i).ordner).ziffern == 2) verbinden(u's' + m_z.at(i).ordnerSchluessel.mid(3), i);
            verbinden(u'o' + m_z.at(i).ordnerSchluessel, i);
            for (const QString& o : kandidaten(i))
                verbinden(u'o' + o, i);
        }
        m_gruppeVon.resize(m_n);
        QHash<int, int> nummer;
        for (int i = 0; i < m_n; ++i) {
            const int w = finden(i);
            if (!nummer.contains(w)) {
                nummer.insert(w, int(m_gruppen.size()));
                m_gruppen.append(QVector<int>());
            }
            m_gruppeVon[i] = nummer.value(w);
            m_gruppen[m_gruppeVon[i]] << i;
        }
    }

    // Whether another line than `i` is written with `nr` or known by it.
    bool andereZeile(int nr, int i) const
    {
        const Zeile& z = m_z.at(i);
        return m_geschriebenMit.value(nr) > (z.geschrieben == nr ? 1 : 0)
            || m_bekanntAls.value(nr) > (z.bekanntAls == nr ? 1 : 0);
    }

    // The rows of the header, in their order, for the lines looked at together; then the number each line is written
    // with, and the codes.
    void auswerten(int g)
    {
        Vergabe v = vergabe(m_gruppen.at(g));
        nachNummer(v);
        namensgleiche(v, false);
        nachName(v);
        // Row 2 again: a folder of a number another line is written with goes to children of one name after row 3.
        namensgleiche(v, true);
        seineNummer(v);
        ordnerDerZeile(v);
        frisch(v);
        for (const int i : v.zeilen)
            ergebnis(i, v);
        codesVergeben(v.zeilen);
    }

    Vergabe vergabe(const QVector<int>& zeilen) const
    {
        Vergabe v;
        v.zeilen = zeilen;
        QSet<QString> alle;
        for (const int i : zeilen) {
            v.kand.insert(i, kandidaten(i));
            alle.unite(v.kand.value(i));
        }
        v.sortiert = QStringList(alle.begin(), alle.end());
        // A folder without a number first, before one of "00".
        const auto rang = [](const QString& o) {
            const Ordnernummer nr = nummerVon(o);
            return nr.ziffern ? nr.wert : -1;
        };
        std::sort(v.sortiert.begin(), v.sortiert.end(), [&](const QString& a, const QString& b) {
            const int na = rang(a), nb = rang(b);
            return na != nb ? na < nb : a < b;
        });
        return v;
    }

    // Rows 1 and 3: each folder that bears a name, to the first line of that name that could name it and has none
    // (row 1: only to one written with the folder's number).
    void nachName(Vergabe& v, bool nurNummer = false)
    {
        for (const QString& o : v.sortiert) {
            if (v.belegt.contains(o)) continue;
            const QString traegt = m_lage.traegt(o);
            if (traegt.isEmpty()) continue;
            const Ordnernummer nr = nummerVon(o);
            for (const int i : v.zeilen) {
                const Zeile& z = m_z.at(i);
                if (v.ordner.contains(i) || !v.kand.value(i).contains(o) || !gleicherName(traegt, z.name)) continue;
                if (nurNummer && (nr.ziffern == 0 || !z.mitNummer || nr.wert != z.geschrieben)) continue;
                v.geben(i, o, nurNummer ? Grund::nachNummer : Grund::nachName);
                break;
            }
        }
    }
    void nachNummer(Vergabe& v) { nachName(v, true); }

    // Row 2: children of one name without a number take the folders of that name in their order among themselves,
    // their order all that tells them apart.
    void namensgleiche(Vergabe& v, bool fremdeNummern)
    {
        for (QVector<int> kinder : namensgleicheZeilen(v)) {
            QStringList leere;
            QStringList seine = ordnerDesNamens(v, kinder, fremdeNummern, leere);
            // More folders than children: one of them left. The empty ones are the first to go, those of the children
            // before him first, so that no folder with protocols of that name is left to no one.
            for (int k = 0; k < leere.size() && seine.size() > kinder.size(); ++k)
                seine.removeOne(leere.at(k));
            if (seine.size() < kinder.size()) seine = nachPlatz(v, kinder, seine);
            for (int k = 0; k < kinder.size() && k < seine.size(); ++k)
                v.geben(kinder.at(k), seine.at(k), Grund::namensgleich);
        }
    }

    // The lines without a number and without a folder yet, by name.
    QVector<QVector<int>> namensgleicheZeilen(const Vergabe& v) const
    {
        QVector<QVector<int>> gruppen;
        QHash<QString, int> wo;
        for (const int i : v.zeilen) {
            if (v.ordner.contains(i) || m_z.at(i).mitNummer) continue;
            // Lines of one name whose own folders differ ("2147483648 Anna", "4294967296 Anna") could not name the
            // same folders: each keeps the one his line names.
            const QString form = protokollform(m_z.at(i).name) + u'\n' + m_z.at(i).ordnerSchluessel;
            if (!wo.contains(form)) {
                wo.insert(form, int(gruppen.size()));
                gruppen.append(QVector<int>());
            }
            gruppen[wo.value(form)] << i;
        }
        return gruppen;
    }

    // The folders of their name, in their order; `leere` those of them that are empty. An empty folder counts where
    // only they could name it: a choice makes the folders of those before the child chosen, so that one saved first
    // by the third of three keeps its place among them.
    QStringList ordnerDesNamens(
        const Vergabe& v, const QVector<int>& kinder, bool fremdeNummern, QStringList& leere) const
    {
        QSet<QString> nummernordner; // a line written with a number names his own
        for (const int i : v.zeilen)
            if (m_z.at(i).mitNummer) nummernordner.insert(m_z.at(i).ordnerSchluessel);
        const Zeile& erstes = m_z.at(kinder.first());
        QStringList seine;
        for (const QString& o : v.sortiert) {
            if (v.belegt.contains(o) || nummernordner.contains(o) || !v.kand.value(kinder.first()).contains(o))
                continue;
            const Ordnernummer nr = nummerVon(o);
            // A folder of a number another line is written with goes to a line of his name written with a number
            // first, who may have found it by name: their lines could not be written with it either.
            const bool fremd = nr.ziffern && m_geschriebenMit.contains(nr.wert);
            if (!fremdeNummern && fremd) continue;
            if (m_lage.leer(o)) {
                // Only one whose number his line can be written with: a number another line is written with would
                // leave him nothing that keeps him apart once a namesake leaves.
                if (kinder.size() < 2 || fremd) continue;
                const bool nurSie = std::all_of(v.zeilen.begin(), v.zeilen.end(),
                    [&](int j) { return !v.kand.value(j).contains(o) || gleicherName(m_z.at(j).name, erstes.name); });
                if (!nurSie) continue;
                leere << o;
            } else if (!gleicherName(m_lage.traegt(o), erstes.name)) {
                continue;
            }
            seine << o;
        }
        return seine;
    }

    // Fewer folders than children (as an earlier release left them, named by place before numbers were written into
    // lines): a folder's number tells whose it is where one of them stands at that place. Gives those; the others
    // are left, for the children left in `kinder`.
    QStringList nachPlatz(Vergabe& v, QVector<int>& kinder, const QStringList& seine) const
    {
        QStringList uebrig;
        for (const QString& o : seine) {
            const Ordnernummer nr = nummerVon(o);
            const auto dort = std::find_if(kinder.begin(), kinder.end(), [&](int i) { return i + 1 == nr.wert; });
            if (nr.ziffern == 0 || dort == kinder.end()) {
                uebrig << o;
                continue;
            }
            v.geben(*dort, o, Grund::namensgleich);
            kinder.erase(dort);
        }
        return uebrig;
    }

    // Row 4: a line written with a number takes the folder his line names where its protocols bear a name no line
    // has, and no Name.txt names the child.
    void seineNummer(Vergabe& v)
    {
        for (const int i : v.zeilen) {
            const Zeile& z = m_z.at(i);
            if (v.ordner.contains(i) || !z.mitNummer || v.belegt.contains(z.ordnerSchluessel)) continue;
            if (m_lage.leer(z.ordner) || m_lage.vermerkt(z.ordner)) continue;
            if (m_lage.unlesbar(z.ordner) || !m_namen.contains(protokollform(m_lage.traegt(z.ordner))))
                v.geben(i, z.ordnerSchluessel, Grund::seineNummer);
        }
    }

    // Row 5: the folder his line names, where it bears his name or none.
    void ordnerDerZeile(Vergabe& v)
    {
        for (const int i : v.zeilen) {
            const Zeile& z = m_z.at(i);
            if (v.ordner.contains(i) || v.belegt.contains(z.ordnerSchluessel) || nachNummerierten(v, i)) continue;
            if (m_lage.leer(z.ordner) || gleicherName(m_lage.traegt(z.ordner), z.name))
                v.geben(i, z.ordnerSchluessel, Grund::zeilenordner);
        }
    }

    // Whether a child of his name before him, where neither line has a number, was given a folder with one: the
    // folder without a number is then not his, for it would come before theirs in their order among themselves.
    bool nachNummerierten(const Vergabe& v, int i) const
    {
        if (m_z.at(i).mitNummer) return false;
        for (const int j : v.zeilen) {
            if (j >= i) break;
            if (!m_z.at(j).mitNummer && v.ordner.contains(j) && gleicherName(m_z.at(j).name, m_z.at(i).name)
                && nummerVon(v.ordner.value(j)).wert > 0)
                return true;
        }
        return false;
    }

    // Row 6: a fresh folder, of the first number of nummernreihe() it may take.
    void frisch(Vergabe& v)
    {
        for (const int i : v.zeilen) {
            if (v.ordner.contains(i)) continue;
            const Zeile& z = m_z.at(i);
            const auto ordnerFuer = [&](int nr) { return schluessel(ordnername(zeile(nr, z.name))); };
            const auto frei = [&](const QString& o) { return !v.belegt.contains(o) && m_lage.leer(o); };
            const auto erlaubt = [&](int nr) {
                if (nr < 1 || nr > kMaxNummer || andereZeile(nr, i)) return false;
                const QString o = ordnerFuer(nr);
                // No other folder on disk has the number: a fresh folder never takes the number of another's.
                for (const QString& p : m_plattenNummern.value(nr))
                    if (p != o) return false;
                for (const int j : v.zeilen)
                    if (j != i && m_z.at(j).ordnerSchluessel == o) return false;
                return frei(o);
            };
            const QVector<int> reihe = nummernreihe(i);
            const auto gewaehlt = std::find_if(reihe.begin(), reihe.end(), erlaubt);
            int nr = gewaehlt == reihe.end() ? 0 : *gewaehlt;
            // Every number is taken: a list of more than 99 pupils made by hand still gives each a folder of his own,
            // of a number no other line could come to.
            for (int w = 100 + i; nr == 0; w += m_n)
                if (frei(ordnerFuer(w))) nr = w;
            v.geben(i, ordnerFuer(nr), Grund::frisch);
        }
    }

    // The numbers a fresh folder of the line `i` may have, in the order they are tried: the number he is known by,
    // his place; a folder of his first letters made before and still empty, as for him when he was given it; then
    // the numbers of the stock (vorratAnlegen()).
    QVector<int> nummernreihe(int i) const
    {
        const Zeile& z = m_z.at(i);
        QVector<int> reihe { z.bekanntAls, i + 1 };
        QVector<int> leere;
        for (int d = 1; d <= 3; ++d)
            for (const QString& o : m_nachStamm[d].value(z.stamm[d]))
                leere << nummerVon(o).wert;
        std::sort(leere.begin(), leere.end());
        reihe += leere;
        // Past the highest number of the lines up to his first, so that a line typed below changes none of these.
        QVector<int> vorrat;
        for (const int w : m_frei)
            if (w > m_hoechsteBis.at(i)) vorrat << w;
        for (const int w : m_frei)
            if (w <= m_hoechsteBis.at(i)) vorrat << w;
        for (int k = 0; k < vorrat.size(); ++k)
            reihe << vorrat.at((m_vorbehalt.at(i) + k) % vorrat.size());
        return reihe;
    }

    // The stock of fresh numbers: those no line is written with or known by and no folder on disk has, nor the place
    // of a line written with a number (his to take where his own number is another's). Each line that may need one
    // starts at another of them, so that lines that cannot meet are given no fresh number alike.
    void vorratAnlegen()
    {
        QSet<int> plaetze;
        for (int i = 0; i < m_n; ++i)
            if (m_z.at(i).mitNummer) plaetze.insert(i + 1);
        for (int w = 1; w <= kMaxNummer; ++w)
            if (!m_geschriebenMit.contains(w) && !m_bekanntAls.contains(w) && !m_plattenNummern.contains(w)
                && !plaetze.contains(w))
                m_frei << w;
        for (int i = 0, hoechste = 0; i < m_n; ++i) {
            const Zeile& z = m_z.at(i);
            hoechste = std::max({ hoechste, z.bekanntAls, z.geschrieben <= kMaxNummer ? z.geschrieben : 0 });
            m_hoechsteBis << hoechste;
        }
        // A line whose number and place may both be taken is one that may need one.
        const auto sicher = [&](int nr, int i) {
            if (nr < 1 || nr > kMaxNummer || andereZeile(nr, i)) return false;
            const QString o = schluessel(ordnername(zeile(nr, m_z.at(i).name)));
            const QStringList dort = m_plattenNummern.value(nr);
            return std::all_of(dort.begin(), dort.end(), [&](const QString& p) { return p == o; });
        };
        for (int i = 0, vorbehalten = 0; i < m_n; ++i) {
            m_vorbehalt << vorbehalten;
            if (!sicher(m_z.at(i).bekanntAls, i) && !sicher(i + 1, i)) ++vorbehalten;
        }
    }

    // The line's folder, the number he is known by in his code, and the number his line is to be written with.
    void ergebnis(int i, const Vergabe& v)
    {
        const Zeile& z = m_z.at(i);
        const QString& o = v.ordner.value(i);
        const Grund grund = v.grund.value(i);
        const bool mehrdeutig = nachSeinemNamen(grund) && z.mitNummer && andererTraegtIhn(i, v);
        Schuelerordner& e = m_erg[i];
        e = {};
        e.grund = grund;
        m_fertig[i] = true;
        if (o == z.ordnerSchluessel) {
            e.name = z.ordner;
            e.codenummer = z.bekanntAls;
        } else {
            const Ordnernummer nr = nummerVon(o);
            e.name = ordnername(o.left(nr.ziffern) + u' ' + z.name);
            e.codenummer = nr.ziffern ? nr.wert : z.bekanntAls;
            e.nummer = zuSchreiben(i, nr, nachSeinemNamen(grund) && !mehrdeutig);
        }
        e.code = zeile(e.codenummer, z.name).left(35);
    }

    // Whether another folder the line `i` could name bears his name too.
    bool andererTraegtIhn(int i, const Vergabe& v) const
    {
        const QSet<QString>& k = v.kand.value(i);
        return std::any_of(k.begin(), k.end(),
            [&](const QString& o) { return o != v.ordner.value(i) && gleicherName(m_lage.traegt(o), m_z.at(i).name); });
    }

    // The number written: his folder's, where it is not the one his line names. His own number stays where his line
    // has one that is his alone and the folder was found by his name alone: a teacher who numbers the lines anew
    // keeps her numbers; where another folder he could name bears his name too, the folder's number is all that ties
    // him to his. Never a number another line is written with: it could not carry it.
    int zuSchreiben(int i, const Ordnernummer& nr, bool eindeutigNachName) const
    {
        const Zeile& z = m_z.at(i);
        const bool seineBleibt = z.mitNummer && m_geschriebenMit.value(z.geschrieben) <= 1 && eindeutigNachName;
        if (nr.ziffern && nr.wert >= 1 && nr.wert <= kMaxNummer && !seineBleibt && m_geschriebenMit.value(nr.wert) == 0)
            return nr.wert;
        return 0;
    }

    // No two codes alike in letter case: a code two lines would share is given a number past every other.
    void codesVergeben(const QVector<int>& zeilen)
    {
        int hoechste = m_hoechste;
        for (const int i : zeilen)
            hoechste = std::max(hoechste, m_erg.at(i).codenummer);
        QSet<QString> vergeben;
        for (const int i : zeilen) {
            Schuelerordner& e = m_erg[i];
            while (vergeben.contains(e.code.toLower()))
                e.code = zeile(++hoechste, m_z.at(i).name).left(35);
            vergeben.insert(e.code.toLower());
        }
    }

    const Ordnerlage& m_lage;
    int m_n;
    QVector<Zeile> m_z;
    QVector<Schuelerordner> m_erg;
    QVector<bool> m_fertig;
    QHash<QString, QStringList> m_nachStamm[4];
    QHash<int, QStringList> m_plattenNummern;
    QHash<int, int> m_geschriebenMit;
    QHash<int, int> m_bekanntAls;
    QSet<QString> m_namen;
    int m_hoechste = 0;
    // Row 6's stock of fresh numbers, the highest number of the lines up to each, and where each starts in it.
    QVector<int> m_frei;
    QVector<int> m_hoechsteBis;
    QVector<int> m_vorbehalt;
    QVector<int> m_gruppeVon;
    QVector<QVector<int>> m_gruppen;
};

} // namespace

QVector<Schuelerordner> ordnerWahl(const QStringList& schueler, const Ordnerlage& lage, const Umfang& umfang)
{
    Regel regel(schueler, lage);
    QVector<Schuelerordner> ordner(schueler.size());
    if (umfang.nur.isEmpty()) {
        for (int i = 0; i < schueler.size(); ++i)
            ordner[i] = regel.von(i);
    } else {
        for (const int i : umfang.nur)
            if (i >= 0 && i < schueler.size())
                for (const int j : regel.gruppe(i))
                    ordner[j] = regel.von(j);
    }
    return ordner;
}

Schuelerordner ordnerVon(const QStringList& schueler, int index, const Ordnerlage& lage)
{
    if (index < 0 || index >= schueler.size()) return {};
    return Regel(schueler, lage).von(index);
}

QVector<int> zusammen(const QStringList& schueler, int index, const Ordnerlage& lage)
{
    if (index < 0 || index >= schueler.size()) return {};
    return Regel(schueler, lage).gruppe(index);
}

QStringList ordnernamen(const QStringList& schueler, const Ordnerlage& lage)
{
    QStringList namen;
    for (const Schuelerordner& o : ordnerWahl(schueler, lage))
        namen << o.name;
    return namen;
}

QStringList schuelercodes(const QStringList& schueler, const Ordnerlage& lage)
{
    QStringList codes;
    for (const Schuelerordner& o : ordnerWahl(schueler, lage))
        codes << o.code;
    return codes;
}

QStringList eigeneOrdner(const QStringList& zeilen, const Ordnerlage& lage, const Umfang& umfang)
{
    const QVector<Schuelerordner> ordner = ordnerWahl(schuelerzeilen(zeilen), lage, umfang);
    QStringList nummeriert = zeilen;
    QSet<int> geschrieben;
    for (int i = 0, j = 0; i < nummeriert.size(); ++i) {
        if (!istSchueler(nummeriert.at(i))) continue;
        const int nr = ordner.at(j).nummer;
        // Two lines that cannot meet may each be given a fresh number alike: only the first is written with it.
        if (nr > 0 && !geschrieben.contains(nr)) {
            nummeriert[i] = mitNummer(nummeriert.at(i), nr);
            geschrieben.insert(nr);
        }
        ++j;
    }
    return nummeriert;
}

QString ordnerFuerNeuen(const QStringList& schueler, int index, const Ordnerlage& lage)
{
    if (index < 0 || index >= schueler.size()) return {};
    return nachSeinemNamen(ordnerWahl(schueler, lage, { { index } }).at(index).grund) ? ordnername(schueler.at(index))
                                                                                      : QString();
}

QStringList namensgleicheDavor(const QStringList& schueler, int index, const Ordnerlage& lage)
{
    const auto ohneNummer = [](const QString& z) { return nummer(z) < 1 || nummer(z) > kMaxNummer; };
    if (index < 0 || index >= schueler.size() || !ohneNummer(schueler.at(index))) return {};
    const QVector<Schuelerordner> gruppe = ordnerWahl(schueler, lage, { { index } });
    QStringList davor;
    for (int j = 0; j < index; ++j)
        if (!gruppe.at(j).name.isEmpty() && ohneNummer(schueler.at(j))
            && gleicherName(name(schueler.at(j)), name(schueler.at(index))) && !lage.da(gruppe.at(j).name))
            davor << gruppe.at(j).name;
    return davor;
}

namespace {

// A name corrected in the administration: the pupils whose folders his line could meet, before or after, and their
// folders before it.
class Korrektur {
public:
    Korrektur(const QStringList& zeilen, int zeile, int nummer, const QString& name, const Ordnerlage& lage)
        : m_lage(lage)
        , m_zeile(zeile)
        , m_p(nummer - 1)
        , m_name(name)
        , m_alterName(klassenliste::name(zeilen.at(zeile)))
    {
        m_k.zeilen = eigeneOrdner(zeilen, lage);
        m_k.lage = lage;
        m_vorher = schuelerzeilen(m_k.zeilen);
        // The name goes after the line's number as it was typed ("6 Clara", " 03  Clara", "007 Paul", none at all),
        // so that a name saved as it was, or with the letters of its folder kept, keeps its folder.
        m_k.zeilen[zeile] = praefix(m_k.zeilen.at(zeile)) + name;
        m_nachher = schuelerzeilen(m_k.zeilen);
        // Only the pupils whose folders his line could meet, before or after, are looked at, the others' folders
        // cannot change; and as for the list as a whole, so that the list's lock is held for no reading where the
        // lines name folders of numbers of their own.
        m_betroffen = zusammen(m_vorher, m_p, lage) + zusammen(m_nachher, m_p, lage);
        m_alt = ordnerWahl(m_vorher, lage, { m_betroffen });
        m_seiner
            = m_alt.at(m_p).name.isEmpty() ? ordnerWahl(m_vorher, lage, { { m_p } }).at(m_p).name : m_alt.at(m_p).name;
        // Only a folder that bears the name before the correction is his: one he was given unread, or a departed
        // child's his line came to name, keeps the name it bears.
        m_seinerTraegtIhn
            = !m_seiner.isEmpty() && lage.da(m_seiner) && gleicherName(lage.traegt(m_seiner), m_alterName);
    }

    Namenskorrektur ergebnis()
    {
        const bool umbenannt = m_seinerTraegtIhn && !gleicherName(m_alterName, m_name);
        const bool nenntIhn = m_seinerTraegtIhn && kannNennen(m_nachher.at(m_p), m_seiner);
        if (umbenannt && nenntIhn && imVermerkten()) return m_k;
        // A child renamed so that his line no longer names his folder leaves it to no namesake of the name before:
        // it is noted to bear his new name.
        if (umbenannt && !nenntIhn) {
            m_k.lage = m_lage.mitName(m_seiner, m_name);
            m_k.vermerken = m_seiner;
        }
        // A new name that names another pupil's folder takes a new number instead, as a new pupil does.
        if (!imZeilenordner()) {
            const int neueNummer = naechsteNummer(m_k.zeilen, m_lage.vorhanden());
            m_k.keineNummer = neueNummer > kMaxNummer;
            if (!m_k.keineNummer) m_k.zeilen[m_zeile] = zeile(neueNummer, m_name);
        }
        return m_k;
    }

private:
    // Every other pupil keeps his folder.
    bool bleiben(const QVector<Schuelerordner>& neu) const
    {
        for (const int i : m_betroffen)
            if (i != m_p && neu.at(i).name.compare(m_alt.at(i).name, Qt::CaseInsensitive) != 0) return false;
        return true;
    }

    // A name corrected where his line still names his folder keeps it, and his protocols of the name before: the
    // folder is noted to bear the new name, which every PC's choice then finds. The administration is the one place
    // that knows the two names are one child's; a name typed over another in an editor never is.
    bool imVermerkten()
    {
        const Ordnerlage danach = m_lage.mitName(m_seiner, m_name);
        const QVector<Schuelerordner> neu = ordnerWahl(m_nachher, danach, { m_betroffen });
        if (neu.at(m_p).name.compare(m_seiner, Qt::CaseInsensitive) != 0 || !bleiben(neu)) return false;
        // His number, where the folder is not the one his line names by itself.
        m_k.zeilen = eigeneOrdner(m_k.zeilen, danach, { { m_p } });
        m_k.lage = danach;
        m_k.vermerken = m_seiner;
        return true;
    }

    // Every other pupil keeps his folder, and this one has the folder his line names, or keeps his.
    bool imZeilenordner() const
    {
        const QVector<Schuelerordner> neu = ordnerWahl(m_nachher, m_k.lage, { m_betroffen });
        const QString& neuerOrdner = neu.at(m_p).name;
        const QString& alter = m_alt.at(m_p).name;
        bool imEigenen = bleiben(neu)
            && (neuerOrdner == zeilenordner(m_nachher.at(m_p), m_k.lage)
                || (!neuerOrdner.isEmpty() && neuerOrdner.compare(alter, Qt::CaseInsensitive) == 0));
        // A folder he moves into must not hold another child's protocols: one removed from the list by hand leaves
        // his folder behind.
        if (imEigenen && neuerOrdner.compare(alter, Qt::CaseInsensitive) != 0) {
            imEigenen = m_k.lage.leer(neuerOrdner) || gleicherName(m_k.lage.traegt(neuerOrdner), m_name);
        }
        return imEigenen;
    }

    const Ordnerlage& m_lage;
    int m_zeile;
    int m_p;
    QString m_name;
    QString m_alterName;
    Namenskorrektur m_k;
    QStringList m_vorher;
    QStringList m_nachher;
    QVector<int> m_betroffen;
    QVector<Schuelerordner> m_alt;
    QString m_seiner;
    bool m_seinerTraegtIhn = false;
};

} // namespace

Namenskorrektur namenKorrigieren(
    const QStringList& zeilen, int zeile, int nummer, const QString& name, const Ordnerlage& lage)
{
    return Korrektur(zeilen, zeile, nummer, name, lage).ergebnis();
}

} // namespace klassenliste
